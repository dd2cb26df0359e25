// The gallery's tours of the screens, one after another in a single process, so that whatever one of them leaves in
// memory weighs on the rest.

#include "FirstFrame.h"
#include "LongStage.h"
#include "OnDesktop.h"

namespace {

constexpr float kSecondsBetweenFrames = 1;

class DrawnStage : public bench::LongStage {
    void shoot(const std::string&) override { _desktop.draw(); }

    bench::OnDesktop _desktop{kSecondsBetweenFrames};
};

void tourEveryScreen(benchmark::State& state) {
    const double bare = bench::FirstFrame::ofBareWindow().megabytes;
    DrawnStage stage;
    for ([[maybe_unused]] auto once : state)
        stage.walkEveryTour();

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double game = bench::peakMegabytes(usage);
    bench::report(state, "peak memory over a tour of every screen (MB)", game);
    bench::report(state, "peak memory of a bare SDL and GL window (MB)", bare);
    bench::report(state, "memory beyond the bare window (MB)", game - bare, 100);
}

BENCHMARK(tourEveryScreen)->Iterations(1);

} // namespace
