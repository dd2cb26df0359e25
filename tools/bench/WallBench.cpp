// All the work of a new wall, from the first rock through the map file to the start, without the loading screen's
// pauses. A metre should cost the same however high the wall is.

#include "Measure.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "gameplay/map/LayerGameplayBaseMap.h"
#include "support/Harness.h"
#include "toolkit/core/BRVLog.h"

using namespace engine;

namespace {

// Metres.
constexpr int kLowWall = 500;
constexpr int kHighWall = 2000;
constexpr int kWalls = 25;
/// Late enough for side branches to be at their thickest from the foot up, on both walls.
constexpr int kMountainIndex = 40;
constexpr float kLongestPauseSeconds = 0.31f;

void generate(test::Harness& harness, int height, bench::Timings& timings) {
    ConfigManager::getInstance().getMountainHeightConfig().heights = {height};
    const MapFile file = MapFile::ofMountain(kMountainIndex);
    file.remove();

    auto* map = harness.scene()->add<LayerGameplayBaseMap>();
    map->setMapFile(file);
    timings.measure([&] {
        map->prepare();
        while (!map->getCurrentRock())
            harness.step(kLongestPauseSeconds);
    });
    map->removeFromParent();
    harness.step();
}

void generateWalls(benchmark::State& state) {
    test::Harness harness;
    brv::BRVLog::getInstance().setLogEnabled(false);
    GameData::load();
    GameData::mountains.mountain_index = kMountainIndex;

    bench::Timings low;
    bench::Timings high;
    for ([[maybe_unused]] auto iteration : state) {
        generate(harness, kLowWall, low);
        generate(harness, kHighWall, high);
    }

    bench::report(state, format("generating a wall of %d m (ms)", kLowWall), low.median());
    bench::report(state, format("generating a wall of %d m (ms)", kHighWall), high.median());
    bench::report(state, "cost of a metre of the higher wall, against the lower (ratio)",
                  (high.median() / kHighWall) / (low.median() / kLowWall), 1.5);
}

BENCHMARK(generateWalls)->Iterations(kWalls);

} // namespace
