/*
 * Plays the game to its game-over screen in one prepared state after another and shoots each. The
 * states are made by editing the global GameData and the stage's ads and calendar, mostly between
 * two falls. Edits stay in force until something overwrites them, so within a tour a picture
 * depends on the steps before it. The share pictures are the exception: they are built straight on
 * the scene, with no run played.
 */
#include "Tour.h"
#include "gameplay/objects/Style.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareGameplay.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareItem.h"
#include "screens/game_over/SocialNetworks.h"
#include "support/Falls.h"
#include "support/SaveEdits.h"
#include "toolkit/core/Decorations.h"

namespace gallery {

namespace {

using Quests = GameData::QUESTS;

// Restarts from the present screen and falls at once, so edits to GameData belong before the call.
void fallAndShoot(Stage& stage, const std::string& name) {
    test::restartAndFall(stage);
    stage.shoot(name);
}

void setQuest(Quests::QUEST_TYPE type, int progress, int target) {
    // Replaces the whole quest, so a field not named here goes back to its default.
    GameData::getCurrentQuest() = {.progress = progress, .target = target, .type = type};
}

// The steps build on each other: the parcel sent after the first picture is the one that is sped
// up and that arrives in the later ones.
void tourTheAirPost(Stage& stage) {
    GameData::general.gems = 200;
    setQuest(Quests::SCORE, 388, 440);
    fallAndShoot(stage, "03_order");
    test::sendParcel();
    setQuest(Quests::CHECKPOINT, 18, 18);
    fallAndShoot(stage, "04_speed_up_and_quest_reward");
    GameData::general.gems = 10;
    setQuest(Quests::PERFECT, 12, 40);
    fallAndShoot(stage, "05_too_few_gems");
    // The 10 gems set above still hold, so the video is what differs from the picture before.
    stage.ads.videoAvailable = true;
    fallAndShoot(stage, "06_speed_up_by_video");
    // Moves on by 86400 seconds, one day, before the key stamp is taken.
    stage.shiftCalendar(24 * 60 * 60);
    GameData::dungeon.key_stamp = GameUtil::getUnsynchedTime();
    fallAndShoot(stage, "07_arrived_and_chest");
    GameData::items.new_item_purchased = false;
    // Changes the screen that is already up, so the picture is taken without another fall.
    test::find<LayerUIFullScreenGameOver>()->resetPostage();
    stage.shoot("07_too_few_gems_to_order");
    test::leaveNothingOnOffer();
}

const Tour kPanels("game_over", [](Stage& stage) {
    stage.launchToMenu([] {
        GameData::mountains.mountain_index = 1;
        // Poor runs by a player who follows every network never get a social part.
        GameData::general.score_high = 128;
        // Each entry holds a pointer to a member of GameData::general, so the loop sets the right
        // flag without naming the networks.
        for (const SocialNetwork& network : kSocialNetworks)
            GameData::general.*network.followed = true;
    });
    stage.playToGameOver(/*grabs=*/2);
    stage.shoot("01_first");
    test::leaveNothingOnOffer();
    setQuest(Quests::GEMS, 4, 20);
    fallAndShoot(stage, "02_quest_and_video");

    stage.ads.videoAvailable = false;
    setQuest(Quests::METERS, 120, 330);
    fallAndShoot(stage, "02_quest_alone");
    tourTheAirPost(stage);

    test::finishQuestWave();
    // Undoes the stamp that tourTheAirPost() left behind.
    GameData::dungeon.key_stamp = 0;
    fallAndShoot(stage, "08_cave_key_and_wave_reward");
    GameData::getCurrentQuestWave().reward_collected = true;
    test::startCave();
    fallAndShoot(stage, "09_cave_open_and_next_wave");
});

const Tour kNewBest("game_over_new_best", [](Stage& stage) {
    stage.launchToMenu([] {
        test::leaveNothingOnOffer();
        // A best score this low is beaten by a run of four grabs.
        GameData::general.score_high = 1;
    });
    stage.playToGameOver(/*grabs=*/4);
    stage.shoot("1_crowned");
});

/// The social parts come by chance, so they are put on a first game over, which has only its buttons.
const Tour kSocial("game_over_social", [](Stage& stage) {
    stage.launchToMenu([] { GameData::general.score_high = 128; });
    stage.playToGameOver();
    auto* screen = test::find<LayerUIFullScreenGameOver>();
    for (int network = 0; network < std::ssize(kSocialNetworks); ++network) {
        // Entries are compared by address, so exactly one network stays unfollowed: on the turn
        // with network 1, every flag but that of entry 1 is true.
        for (const SocialNetwork& each : kSocialNetworks)
            GameData::general.*each.followed = &each != &kSocialNetworks[network];
        screen->showFollow(true, /*forget=*/false);
        stage.shootAfter(1, "1_follow_" + std::to_string(network));
        // Takes the part away before the next turn changes the flags and shows it again.
        screen->showFollow(false, /*forget=*/true);
    }
    screen->showShare(true);
    stage.shootAfter(1.2f, "2_share_intro");
    stage.shootAfter(2.1f, "3_share_button");
});

const Tour kCave("game_over_cave", [](Stage& stage) {
    stage.launchToMenu(test::startCave);
    stage.enterCave();
    stage.playToGameOver(/*grabs=*/2);
    stage.shoot("1_countdown");
    // Jumps 600 seconds ahead; the wait for the text keeps the picture from being taken before the
    // screen has caught up.
    stage.shiftCalendar(10 * 60);
    stage.awaitText("TIME'S UP");
    stage.shoot("2_time_up");
});

// Hands the arguments on to prepare(), whose parameters differ by picture: none for the run, two
// for gems, three for a skin. The picture is removed after the shot so that the next one doesn't
// lie over it.
template <class Picture, class... Args>
void shootPicture(Stage& stage, const std::string& name, Args... arguments) {
    auto* picture = Stage::scene()->add<Picture>();
    picture->prepare(arguments...);
    picture->setPosition(Stage::scene()->getContentSize().centre());
    stage.shoot(name);
    picture->removeFromParent();
}

void tourTheSharePictures(Stage& stage) {
    stage.launchToMenu([] {
        GameData::general.score_high = 128;
        test::startCave();
    });
    // Added once and never removed, so it lies behind all four pictures.
    brv::addBackground(Stage::scene()->add<engine::Layer>(), colors::kDim);
    const auto [part, name] = GameData::unlockSkin(/*fromCave=*/false);
    shootPicture<ObjectUIFullScreenGameOverShareGameplay>(stage, "1_run");
    shootPicture<ObjectUIFullScreenGameOverShareItem>(stage, "2_item", /*dungeon=*/false, part, name);
    shootPicture<ObjectUIFullScreenGameOverShareItem>(stage, "3_gems", /*dungeon=*/true, 120);
    const auto [cavePart, caveName] = GameData::unlockSkin(/*fromCave=*/true);
    shootPicture<ObjectUIFullScreenGameOverShareItem>(stage, "4_cave_item", /*dungeon=*/true, cavePart, caveName);
}

const Tour kSharePictures("share_picture", tourTheSharePictures, Tour::Sizes::First);

} // namespace
} // namespace gallery
