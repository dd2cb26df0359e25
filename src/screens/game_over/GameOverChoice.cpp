/*
 * Chooses which parts the game over screen shows. `gather` reads the game's state into plain
 * facts, and from there the choice rests only on those facts and the chance function passed in.
 * The upper panel is picked before the lower, which depends on it, and a social part can take the
 * place of both.
 */
#include "screens/game_over/GameOverChoice.h"

#include "game_state/GameData.h"
#include "game_state/Placements.h"
#include "screens/framework/Caves.h"
#include "screens/framework/Rewards.h"
#include "screens/game_over/Offers.h"
#include "screens/game_over/SocialNetworks.h"

namespace {

using enum GameOverPart;

constexpr double kCaveBeforePostChance = 0.2;
constexpr double kQuestsBeforeVideoChance = 0.5;
constexpr double kSocialChance = 0.5;
constexpr double kFollowBeforeShareChance = 0.3;

/// Shares of the best score that make a run worth showing off. Less will do once the best is hard to come near.
constexpr float kGoodRunShare = 0.8f;
constexpr float kGoodRunShareOfHighBest = 0.7f;
constexpr int kHighBest = 120;

// With a best of 100, a score of 80 is enough. With a best of 200, the lower share applies and 141
// will do.
bool isGoodRun(const GameOverFacts& facts) {
    const auto score = static_cast<float>(facts.score);
    const auto best = static_cast<float>(facts.best);
    return score >= kGoodRunShare * best || (facts.best > kHighBest && score > kGoodRunShareOfHighBest * best);
}

GameOverPart upperPanel(const GameOverFacts& facts, const Chance& chance) {
    // A cave without a post takes the place outright; the draw is made only when both want it.
    if (facts.cave && (!facts.post || chance(kCaveBeforePostChance)))
        return DUNGEON;
    return facts.post ? POSTAGE : QUESTS;
}

// A chest comes before a finished quest, and both come before any draw.
GameOverPart lowerPanel(const GameOverFacts& facts, GameOverPart upper, const Chance& chance) {
    if (facts.chestReady)
        return GIFT;
    if (facts.questDone)
        return QUESTS;
    if (upper == QUESTS)
        return facts.video ? ADS : NONE;
    // Without a video the quests are certain; with one, the draw decides between the two.
    return !facts.video || chance(kQuestsBeforeVideoChance) ? QUESTS : ADS;
}

/// Only ever takes the place of panels that have no reward waiting.
GameOverPart socialPart(const GameOverFacts& facts, const Chance& chance) {
    const bool good = isGoodRun(facts);
    const bool rewardWaits = facts.questDone || facts.cave || facts.post || facts.chestReady;
    // A poor run with every network followed leaves nothing to share and no one to follow. The
    // draw stands last, so it is made only when a social part is possible.
    if (facts.firstMountain || (!good && facts.allFollowed) || rewardWaits || !chance(kSocialChance))
        return NONE;
    if (!good)
        return FOLLOW;
    // After a good run with a network left to follow, the follow part has a chance of 0.3 and
    // sharing gets the rest.
    return !facts.allFollowed && chance(kFollowBeforeShareChance) ? FOLLOW : SHARE;
}

} // namespace

GameOverFacts GameOverFacts::gather(int score) {
    // The post counts only while a skin from outside the caves is left to win, and a parcel is
    // either bought already or affordable.
    return {
        .score = score,
        .best = GameData::general.score_high,
        .firstGameOver = GameData::general.game_count <= 0,
        .firstMountain = GameData::mountains.mountain_index == 0,
        .allFollowed = unfollowedNetworks().empty(),
        .post = GameData::areMoreSkinsAvailable(/*withDungeon=*/false) &&
                (GameData::items.new_item_purchased || GameData::general.gems >= kParcelPrice),
        .cave = GameData::dungeon.state != GameData::DUNGEON::OPEN && canEnterCave(),
        .chestReady = GameData::getTimeLeftForGift() == 0,
        .questDone = GameData::getCurrentQuest().completed,
        .video = isVideoAvailable(placements::kGameOverGems),
    };
}

std::deque<GameOverPart> chooseGameOverParts(const GameOverFacts& facts, const Chance& chance) {
    const GameOverPart upper = upperPanel(facts, chance);
    const GameOverPart lower = lowerPanel(facts, upper, chance);
    const GameOverPart social = socialPart(facts, chance);
    // The first game over shows the buttons alone, whatever was chosen above.
    if (facts.firstGameOver)
        return {BUTTONS};
    if (social != NONE)
        return {BUTTONS, social};
    // `lower` can be NONE here, so whoever reads the list has to expect that entry.
    return {BUTTONS, upper, lower};
}
