#include "endurance/Endurance.h"
#include "endurance/Mutator.h"
#include "endurance/RandomPlayer.h"
#include "endurance/Saves.h"
#include "endurance/WayBack.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameUtil.h"
#include "game_state/ProductSettings.h"
#include "game_state/Themes.h"
#include "gameplay/map/MapFile.h"
#include "screens/game_over/AirPost.h"
#include "support/EngineTest.h"
#include "toolkit/core/AdditiveScrambler.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace endurance {
namespace {

constexpr int kInputsPerLaunch = 20;
/// Now and then, so that damaged values also get to the summit and the screens behind the game over.
constexpr int kInputsPerLongLaunch = 400;
constexpr int kMountainIndex = 2;

/// A server's answer has sections that the embedded configuration lacks.
constexpr const char* kPacedAds = R"("ads_groups": [{"group": "videos", "skip_after_start": 0,
    "skip_after_rewarded": 1, "skip_period_duration": 600, "skip_period_limit": 5, "force_impression_every": 3}],
    "runtime": {"timestamp": 1717243200, "segment": 1},)";
constexpr const char* kPacingMemory =
    R"({"orvix_adgroup_period_ends_videos": 1717243500, "orvix_adgroup_period_impressions_videos": 1})";

struct Target {
    fs::path path;
    /// What the file is scrambled with, if it is.
    std::string key;
};

std::string configName() {
    return "orvix_" + ProductSettings::current().appKey + "_" + Application::version() + ".json";
}

/// Leaves one of every file that the game keeps.
void playForAWhile(const Folder& data, const Folder& assets) {
    test::Game game({.dataFolder = data.path()});
    fs::copy(files::assetRoot(), assets.path(), fs::copy_options::recursive);
    // Decoding them would take a third of every launch.
    fs::remove_all(assets.path() / "files/sounds");

    std::string config = files::read("Orvix/" + configName()).value();
    config.insert(1, kPacedAds);
    const std::string_view unpaced = R"("always")";
    config.replace(config.find(unpaced), unpaced.size(), R"("skip", "group": "videos")");
    writeFile(data.path() / configName(), config);
    writeFile(data.path() / "user_defaults.json", kPacingMemory);

    game.launchToMenu([] {
        saves::rich();
        GameData::mountains.mountain_index = kMountainIndex;
        GameData::dungeon = {.dungeon_stamp = GameUtil::getUnsynchedTime(),
                             .height = 50,
                             .skin = themes::kFirstCave,
                             .state = GameData::DUNGEON::STARTED};
    });
    air_post::SpeedUpMemory::load().store();
    game.require(game.climber.climbTo(25), "a checkpoint");
    game.playToGameOver();
    Navigator::current().enterCaveScene();
    game.awaitScene();
}

/// The game itself gets to few of a skeleton's animations in a short life.
void playEveryAnimation(test::Game& game, const fs::path& file) {
    const std::string name = file.stem();
    const bool binary = !files::exists(name + ".json");
    SkeletonNode* figure = brv::BRVSpineCache::getInstance().getSkeletonAnimation(name, binary);
    game.scene()->addChild(figure);
    for (const auto& animation : figure->getData()->animations) {
        figure->setAnimation(0, animation.first, /*loop=*/true);
        for (const float seconds : {0.f, 0.1f, 0.7f, 3.f})
            figure->update(seconds);
    }
    figure->removeFromParent();
}

class Mutations : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(survives([this] { playForAWhile(_data, _assets); }));
        _soundFiles = _data.files();

        const MapFile mountain = MapFile::ofMountain(kMountainIndex);
        const fs::path& data = _data.path();
        _stored = {{data / GameData::kSaveFile, ProductSettings::current().saveKey},
                   {data / ConfigManager::kCacheFile, ProductSettings::current().tuningCacheKey},
                   {data / "user_data.crg", ProductSettings::current().userDataKey},
                   {data / "user_defaults.json"},
                   {data / mountain.name(), mountain.key()},
                   {data / MapFile::ofCave().name(), MapFile::ofCave().key()},
                   {data / configName()}};
        for (const Target& target : _stored)
            ASSERT_FALSE(json::parse(brv::simple_decrypt(target.key, read(target))).HasParseError()) << target.path;

        for (const char* folder : {"files/animations", "files/animations/HD"})
            for (const fs::path& file : fs::directory_iterator(_assets.path() / folder))
                if (file.has_extension() && file.extension() != ".png")
                    _skeletons.insert(file);
    }

    /// Damages some of the files, launches the game on them, and returns whether it could be played.
    bool playsAfterDamage(Dice dice) {
        _data.reset(_soundFiles);
        _damaged.clear();
        for (const Target& target : _stored)
            if (dice.oneIn(2))
                damage(target, dice);
        if (!dice.oneIn(3))
            return survives([&] { play(dice, {}); });

        const Target skeleton{dice.pick(_skeletons)};
        const std::string sound = read(skeleton);
        damage(skeleton, dice);
        const bool played = survives([&] { play(dice, skeleton.path); });
        writeFile(skeleton.path, sound);
        return played;
    }

    /// The names of the files that the last launch found damaged.
    std::vector<std::string> _damaged;

private:
    static std::string read(const Target& target) { return files::read(target.path).value_or(""); }

    void damage(const Target& target, Dice& dice) {
        const std::string sound = read(target);
        const std::string text = brv::simple_decrypt(target.key, sound);
        const std::string damaged =
            dice.oneIn(4) ? damageBytes(sound, dice) : brv::simple_encrypt(target.key, damageStructure(text, dice));
        writeFile(target.path, damaged);
        if (damaged != sound)
            _damaged.push_back(target.path.filename());
    }

    void play(Dice& dice, const fs::path& damagedSkeleton) const {
        test::Game game({.seed = dice.next(), .dataFolder = _data.path()});
        files::setAssetRoot(_assets.path());
        game.launch();
        if (dice.oneIn(4) && GameData::dungeon.state == GameData::DUNGEON::STARTED)
            Navigator::current().enterCaveScene();

        // Some screens wait for a skeleton's event, so with a broken install only the climb itself is promised.
        if (!damagedSkeleton.empty()) {
            playEveryAnimation(game, damagedSkeleton);
            returnToClimb(game);
        }
        RandomPlayer player(game, dice);
        player.play(dice.oneIn(20) ? kInputsPerLongLaunch : kInputsPerLaunch);
        player.letGo();
        if (damagedSkeleton.empty())
            returnToClimb(game);
    }

    Folder _data;
    /// A copy, to be damaged.
    Folder _assets;
    Folder::Files _soundFiles;
    std::vector<Target> _stored;
    std::set<fs::path> _skeletons;
};

// The length counts damaged files.
TEST_F(Mutations, TheGameStillReachesAPlayableClimb) {
    int mutations = 0;
    int launch = 0;
    for (; mutations < length(100); ++launch) {
        EXPECT_TRUE(playsAfterDamage(Dice(seed(), launch)))
            << "in launch " << launch << ", with damage to " << testing::PrintToString(_damaged);
        mutations += static_cast<int>(_damaged.size());
    }
    std::printf("%d damaged files in %d launches\n", mutations, launch);
}

} // namespace
} // namespace endurance
