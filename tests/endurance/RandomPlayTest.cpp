#include "endurance/Endurance.h"
#include "endurance/RandomPlayer.h"
#include "endurance/Saves.h"
#include "endurance/ScreenTally.h"
#include "endurance/WayBack.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/map/MapFile.h"
#include "support/EngineTest.h"
#include "support/Speakers.h"

using namespace engine;

namespace endurance {
namespace {

constexpr int kInputsBetweenProbes = 250;
constexpr int kProbesPerLife = 4;
/// A short run goes on until it has met every screen. Several times what that takes.
constexpr int kMostInputsToSeeAll = 100'000;
constexpr std::array kFrames{Size{720, 1280}, Size{720, 1560}, Size{768, 1024}, Size{360, 640}};

struct Totals {
    ScreenTally screens;
    int inputs = 0;
    int probes = 0;
    int videos = 0;
};

/// A wall that the game has stored itself must never be taken for a damaged one: its checkpoints would be lost.
void requireReadableWall() {
    const MapFile wall = MapFile::ofMountain(GameData::mountains.mountain_index);
    test::Game::require(!files::exists(files::writablePath() + wall.name()) || wall.read(), "a wall that can be read");
}

void live(const Folder& folder, Dice dice, const test::Game::SaveEdit& save, Totals& totals) {
    test::Game game({.frame = dice.pick(kFrames), .seed = dice.next(), .dataFolder = folder.path()});
    // Mixing sound and decoding pictures take far longer than the game itself, so most lives go without.
    std::optional<test::Speakers> speakers;
    if (dice.oneIn(10))
        speakers.emplace();
    game.ads.consentLawApplies = dice.oneIn(3);
    game.start(save);

    RandomPlayer player(game, dice);
    player.onLook = [&] {
        totals.screens.look();
        if (speakers) {
            speakers->listen(test::kStepSeconds);
            game.record();
        }
    };
    for (int i = 0; i < kProbesPerLife; ++i) {
        player.play(kInputsBetweenProbes);
        player.letGo();
        returnToClimb(game);
        requireReadableWall();
        ++totals.probes;
    }
    game.require(game.savedGems() >= 0, "no fewer than 0 gems in the save");
    for (const std::string& complaint : game.missingAssets())
        game.require(false, "every asset, not \"" + complaint + '"');
    totals.inputs += player.inputsMade();
    totals.videos += game.ads.videosShown;
}

// The length counts inputs.
TEST(RandomPlay, ReachesEveryScreenAndAlwaysGetsBackToAClimb) {
    const std::array<test::Game::SaveEdit, 3> kSaves{nullptr, saves::rich, saves::veteran};
    const Folder folder;
    const Shared<Totals> totals;
    const auto isDone = [&] {
        return totals->inputs >= length(5000) &&
               (totals->screens.unseen().empty() || totals->inputs >= kMostInputsToSeeAll);
    };

    int life = 0;
    for (; !isDone(); ++life) {
        // Every other life goes on from whatever the one before has left.
        const bool anew = life % 2 == 0;
        if (anew)
            folder.reset();
        const test::Game::SaveEdit save = anew ? kSaves[life / 2 % kSaves.size()] : nullptr;
        ASSERT_TRUE(survives([&] { live(folder, Dice(seed(), life), save, *totals); })) << "in life " << life;
    }
    EXPECT_THAT(totals->screens.unseen(), testing::IsEmpty());
    std::printf("%d inputs, %d videos and %d ways back in %d lives\n", totals->inputs, totals->videos, totals->probes,
                life);
}

/// Where every node is, what the screen reads, and how far the generator has got.
std::string describeStage() {
    std::string state = format("%u\n", random::next());
    for (const Node* node : test::findAll<Node>())
        state += format("%s %a %a %a\n", typeid(*node).name(), node->getPosition().x, node->getPosition().y,
                        node->getRotation());
    for (const std::string& text : test::textsOf())
        state += text + '\n';
    return state;
}

/// Leaves holes in the heap, so that an order which depends on addresses comes out differently.
std::vector<std::string> clutterHeap(Dice dice) {
    std::vector<std::string> blocks(5000);
    for (std::string& block : blocks)
        block.resize(dice.below(2000));
    std::erase_if(blocks, [&dice](const std::string&) { return dice.oneIn(2); });
    return blocks;
}

/// The files that the game leaves, and one more that describes the stage.
Folder::Files finalState(std::uint32_t gameSeed, std::uint32_t heapSeed) {
    const Folder folder;
    EXPECT_TRUE(survives([&] {
        const auto clutter = clutterHeap(Dice(heapSeed));
        test::Game game({.seed = gameSeed, .dataFolder = folder.path()});
        game.start(saves::rich);
        Dice dice(seed());
        RandomPlayer(game, dice).play(length(600));
        writeFile(folder.path() / "stage", describeStage());
    }));
    return folder.files();
}

// The length counts inputs.
TEST(Replay, TheSameSeedAndTouchesGiveTheSameFinalState) {
    const Folder::Files first = finalState(seed(), /*heapSeed=*/1);
    Folder::Files second = finalState(seed(), /*heapSeed=*/2);

    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, content] : first)
        EXPECT_TRUE(content == second[name]) << name << " differs";
    EXPECT_FALSE(first == finalState(seed() + 1, /*heapSeed=*/1)) << "the seed makes no difference";
}

} // namespace
} // namespace endurance
