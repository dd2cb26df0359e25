// What the dearest frame among all the gallery's screens costs.

#include "LongStage.h"
#include "Measure.h"
#include "Yardstick.h"

namespace {

constexpr int kFramesOfEachScreen = 7;

class TimedStage : public bench::LongStage {
public:
    double highestCost = 0;
    int screens = 0;

private:
    /// The steps take no game time, so that the tour goes on from the same moment.
    void shoot(const std::string&) override {
        bench::Timings frames;
        bench::Timings yardstick;
        for (int i = 0; i < kFramesOfEachScreen; ++i) {
            frames.measure([this] {
                step(0);
                draw();
            });
            yardstick.measure([this] { _yardstick.draw(); });
        }
        highestCost = std::max(highestCost, frames.median() / yardstick.median());
        ++screens;
    }

    bench::Yardstick _yardstick;
};

void busiestScreen(benchmark::State& state) {
    TimedStage stage;
    for ([[maybe_unused]] auto once : state)
        stage.walkEveryTour();
    bench::report(state, "screens and states timed", stage.screens);
    bench::report(state, "the busiest of them against four full-screen blended quads (times)", stage.highestCost, 2.5);
}

BENCHMARK(busiestScreen)->Iterations(1);

} // namespace
