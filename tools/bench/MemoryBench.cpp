// The gallery's tours of the screens, one after another in a single process, so that whatever one of them leaves in
// memory weighs on the rest.

#include "../gallery/Tour.h"
#include "FirstFrame.h"
#include "OnDesktop.h"
#include "app/SceneMain.h"
#include "app/Scenes.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kSecondsBetweenFrames = 1;

class LongStage : public gallery::Stage {
public:
    LongStage() : Stage({720, 1280}, "") {}

    void walk(const gallery::Tour& tour) {
        ads.videoAvailable = true;
        ads.consentLawApplies = false;
        random::seed(1);
        tour.walk(*this);
        logLines.clear();
    }

    /// After the first, a tour gets a new player but the same running game.
    void start(const SaveEdit& edit) override {
        if (!std::exchange(_started, true))
            return Stage::start(edit);

        director().replaceScene(create<Scene>());
        for (const auto& file : std::filesystem::directory_iterator(files::writablePath()))
            files::remove(file.path());
        GameData::load();
        application.enterForeground();
        if (edit)
            edit();
        enterScene<SceneMain>();
    }

    void shoot(const std::string&) override { _desktop.draw(); }

private:
    bench::OnDesktop _desktop{kSecondsBetweenFrames};
    bool _started = false;
};

void tourEveryScreen(benchmark::State& state) {
    const double bare = bench::FirstFrame::ofBareWindow().megabytes;
    LongStage stage;
    for ([[maybe_unused]] auto once : state)
        for (const gallery::Tour* tour : gallery::Tour::all())
            stage.walk(*tour);

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double game = bench::peakMegabytes(usage);
    bench::report(state, "peak memory over a tour of every screen (MB)", game);
    bench::report(state, "peak memory of a bare SDL and GL window (MB)", bare);
    bench::report(state, "memory beyond the bare window (MB)", game - bare, 100);
}

BENCHMARK(tourEveryScreen)->Iterations(1);

} // namespace
