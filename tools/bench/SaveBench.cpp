// The game saves at every gem, in mid-climb. The disk's share of that is not ours to shorten, so a save takes turns
// with a bare synced write of the same bytes, and the difference is what counts.

#include "Measure.h"
#include "engine/core/Files.h"
#include "game_state/GameData.h"
#include "support/Harness.h"
#include "toolkit/core/BRVLog.h"

#include <fcntl.h>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kMountains = 100;
constexpr int kSaves = 300;

bool writeSynced(const std::string& path, const std::string& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool stored = ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && stored;
}

void saveALongCareer(benchmark::State& state) {
    const test::Harness harness;
    brv::BRVLog::getInstance().setLogEnabled(false);
    GameData::load();
    for (int index = 0; index < kMountains; ++index) {
        GameData::mountains.mountain_index = index;
        GameData::getCurrentMountain().ground_showed = true;
    }
    GameData::save();
    const std::string bytes = files::read(files::writablePath() + GameData::kSaveFile).value();

    bench::Timings save;
    bench::Timings bare;
    bool written = true;
    for ([[maybe_unused]] auto iteration : state) {
        save.measure(GameData::save);
        bare.measure([&] { written &= writeSynced(files::writablePath() + "bare", bytes); });
    }
    if (!written)
        return state.SkipWithError("the bare write failed");

    bench::report(state, format("save with %d mountains, %zu bytes (ms)", kMountains, bytes.size()), save.median());
    bench::report(state, "bare synced write of the same bytes (ms)", bare.median());
    bench::report(state, "save beyond the bare write (ms)", save.median() - bare.median(), 1);
}

BENCHMARK(saveALongCareer)->Iterations(kSaves);

} // namespace
