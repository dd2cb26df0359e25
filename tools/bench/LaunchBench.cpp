// The real program, from its launch to the first frame of its splash. It takes turns with a bare window, since most of
// the wait is the graphics driver's.

#include "FirstFrame.h"
#include "engine/core/Files.h"
#include "support/Harness.h"

namespace {

constexpr int kLaunches = 11;

void launch(benchmark::State& state) {
    const test::Harness harness;
    const std::string& dataFolder = engine::files::writablePath();

    bench::Timings game;
    bench::Timings bare;
    for ([[maybe_unused]] auto iteration : state) {
        game.add(bench::FirstFrame::of({TARNO_PROGRAM, "--size", "720x1280", "--data-dir", dataFolder.c_str()})
                     .milliseconds);
        bare.add(bench::FirstFrame::ofBareWindow().milliseconds);
    }

    bench::report(state, "launch to the first frame of the splash (ms)", game.median());
    bench::report(state, "launch to the first frame of a bare SDL and GL window (ms)", bare.median());
    bench::report(state, "launch beyond the bare window (ms)", game.median() - bare.median(), 300);
}

BENCHMARK(launch)->Iterations(kLaunches);

} // namespace
