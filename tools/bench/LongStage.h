#pragma once

#include "../gallery/Tour.h"
#include "app/SceneMain.h"
#include "app/Scenes.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"

#include <filesystem>

namespace bench {

/// Walks all the gallery's tours of the screens, one after another in a single running game.
class LongStage : public gallery::Stage {
public:
    LongStage() : Stage({720, 1280}, "") {}

    void walkEveryTour() {
        for (const gallery::Tour* tour : gallery::Tour::all()) {
            ads.videoAvailable = true;
            ads.consentLawApplies = false;
            engine::random::seed(1);
            tour->walk(*this);
            logLines.clear();
        }
    }

    /// After the first, a tour gets a new player but the same running game.
    void start(const SaveEdit& edit) override {
        if (!std::exchange(_started, true))
            return Stage::start(edit);

        director().replaceScene(engine::create<engine::Scene>());
        for (const auto& file : std::filesystem::directory_iterator(engine::files::writablePath()))
            engine::files::remove(file.path());
        GameData::load();
        application.enterForeground();
        if (edit)
            edit();
        enterScene<SceneMain>();
    }

private:
    bool _started = false;
};

} // namespace bench
