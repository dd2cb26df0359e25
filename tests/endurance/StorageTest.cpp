/*
 * Puts the save file through crashes and bad disks. One test kills a child process that saves
 * edition after edition, then loads what is left and asks for one whole edition, either the last
 * confirmed or the one after it. Parent and child talk through a shared Progress, which lasts from
 * one kill to the next. The other test plays the game on a full or read-only disk and compares the
 * folder's files before and after.
 */
#include "endurance/Endurance.h"
#include "endurance/RandomPlayer.h"
#include "endurance/Saves.h"
#include "endurance/WayBack.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace endurance {
namespace {

// The tuple holds copies, so a state taken before becomeEdition() can be compared with the one
// after it.
auto wholeState() {
    return std::tuple(GameData::general, GameData::quests, GameData::items, GameData::mountains, GameData::dungeon);
}

/// Marks every section of the save, and changes its length, so that no mixture of two editions passes for one.
void becomeEdition(int edition) {
    GameData::general.gems = GameData::quests.wave_stamp = GameData::items.new_item_stamp = edition;
    GameData::dungeon.key_stamp = edition;
    // The length steps by 7919 modulo 20,000, so neighbouring editions differ: edition 1 gives
    // 7920 letters, 2 gives 15,839 and 3 gives 3758. There must be at least one configuration, as
    // back() needs one.
    GameData::mountains.configurations.back().name = std::string(1 + edition * 7919LL % 20'000, 'm');
}

struct Progress {
    /// The last edition whose save has returned.
    std::atomic<int> saved;
    std::atomic<bool> underWay;
};

[[noreturn]] void saveForEver(const Folder& folder, Progress& progress) {
    const test::Harness harness({.dataFolder = folder.path()});
    GameData::load();
    // Goes on from the loaded edition, so the numbers keep rising from one child to the next.
    for (int edition = GameData::general.gems + 1;; ++edition) {
        becomeEdition(edition);
        GameData::save();
        // The save has returned before this line, so a kill in between can leave the file one
        // edition ahead of `saved`. `underWay` comes last, so that whoever sees it true also finds
        // this child's number in `saved`.
        progress.saved = edition;
        progress.underWay = true;
    }
}

void requireOldOrNew(const Folder& folder, int old) {
    const test::Harness harness({.dataFolder = folder.path()});
    GameData::load();
    const auto loaded = wholeState();
    const int edition = GameData::general.gems;
    // Stamping the loaded edition again changes nothing in a whole save. Had the gems come from
    // edition 5 and the name from 4, the name would change its length and the comparison would
    // fail.
    becomeEdition(edition);
    test::Game::require((edition == old || edition == old + 1) && loaded == wholeState(),
                        engine::format("edition %d or the next, whole, not %d", old, edition));
}

// The length counts kills.
TEST(Kills, TheSaveLoadsAsTheOldStateOrTheNew) {
    using namespace std::chrono;
    const Folder folder;
    const Shared<Progress> progress;
    Dice dice(seed());

    const int kills = length(30);
    int draftsLeft = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // Cleared before the child starts: a value left from the last round would allow a kill
        // before the first save.
        progress->underWay = false;
        const test::ChildProcess saver([&]() -> bool { saveForEver(folder, *progress); });
        const auto deadline = steady_clock::now() + minutes(1);
        while (!progress->underWay && steady_clock::now() < deadline)
            std::this_thread::sleep_for(100us);
        // Up to 10 ms of chance spreads the kills over different moments of a save.
        std::this_thread::sleep_for(microseconds(dice.between(0, 10'000)));
        saver.kill();

        ASSERT_TRUE(progress->underWay) << "nothing was saved";
        draftsLeft += folder.files().size() > 1;
        ASSERT_TRUE(survives([&] { requireOldOrNew(folder, progress->saved); })) << "after kill " << kill;
    }
    std::printf("%d kills, %d of them with a file half written\n", kills, draftsLeft);
}

/// As on a full disk, a file can be made, and a write stores a few bytes before it fails.
void fillTheDisk(const Folder&) {
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fewBytes{16, RLIM_INFINITY};
    test::Game::require(::setrlimit(RLIMIT_FSIZE, &fewBytes) == 0, "a limit on the size of files");
}

void forbidWriting(const Folder& folder) {
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);

    // Root would write there all the same, unless it gives up that privilege.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct privileges[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &header, privileges);
    privileges[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, privileges);
}

struct Trouble {
    const char* name;
    void (*strike)(const Folder&);
    bool hasSave;
};

class BadDisk : public testing::TestWithParam<Trouble> {};

// The length counts inputs.
TEST_P(BadDisk, TheGamePlaysOnSaysSoAndKeepsTheLastGoodSave) {
    const Folder folder;
    if (GetParam().hasSave) {
        ASSERT_TRUE(survives([&] { test::Game({.dataFolder = folder.path()}).launch(saves::rich); }));
    }
    Folder::Files before = folder.files();

    EXPECT_TRUE(survives([&] {
        test::Game game({.seed = seed(), .dataFolder = folder.path()});
        // Strikes once the game object exists but before the launch, so the launch already meets
        // the bad disk.
        GetParam().strike(folder);
        game.launch();
        game.require(GameData::general.gems > 0 || !GetParam().hasSave, "the saved gems");

        Dice dice(seed());
        RandomPlayer player(game, dice);
        player.play(length(300));
        player.letGo();
        returnToClimb(game);
        game.require(game.logged("Cannot write " + (folder.path() / GameData::kSaveFile).string()),
                     "a line in the log");
    }));

    Folder::Files after = folder.files();
    EXPECT_TRUE(!GetParam().hasSave || after.contains(GameData::kSaveFile));
    for (const auto& [name, content] : after) {
        EXPECT_THAT(name, testing::Not(testing::EndsWith(".tmp")));
        // Files from before must keep every byte; new ones may appear, as long as they are no
        // drafts.
        EXPECT_TRUE(!before.contains(name) || content == before[name]) << name << " has changed";
    }
}

INSTANTIATE_TEST_SUITE_P(, BadDisk,
                         testing::Values(Trouble{"Full", fillTheDisk, true},
                                         Trouble{"FullFromTheFirstLaunch", fillTheDisk, false},
                                         Trouble{"ReadOnly", forbidWriting, true},
                                         Trouble{"ReadOnlyFromTheFirstLaunch", forbidWriting, false}),
                         [](const auto& trouble) { return trouble.param.name; });

} // namespace
} // namespace endurance
