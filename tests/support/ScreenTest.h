#pragma once

#include "game_state/GameData.h"
#include "support/EngineTest.h"
#include "support/Finders.h"
#include "support/ScriptedActivity.h"
#include "support/ScriptedKit.h"
#include "toolkit/core/BRVLog.h"
#include "toolkit/widgets/BRVNodeLayer.h"

namespace test {

/// The fixture for one screen on an empty scene, with the state of a fresh install.
class ScreenTest : public EngineTest {
protected:
    /// Longer than any screen's entrance.
    static constexpr float kSettleSeconds = 1;

    explicit ScreenTest(const HarnessOptions& options = {}) : EngineTest(options) {
        brv::BRVLog::getInstance().setLogEnabled(false);
        GameData::load();
    }

    /// Adds a screen, prepares it with the arguments and lets it come in.
    template <class Screen, class... Args>
    Screen* open(Args... arguments) {
        auto* screen = scene()->add<Screen>();
        screen->prepare(arguments...);
        advance(kSettleSeconds);
        return screen;
    }

    /// Taps the topmost sprite whose picture's path contains `part`.
    void tapPicture(std::string_view part, int times = 1) {
        const engine::Sprite* sprite = findPicture(part);
        ASSERT_TRUE(sprite) << "no picture like " << part;
        for (int i = 0; i < times; ++i)
            tap(sprite);
    }

    /// Counts in `tapsBelow` the taps that get through everything added later.
    void watchTapsBelow() {
        open<brv::BRVNodeLayer>(scene()->getContentSize())->background_button->setOnButtonReleased([this](auto*) {
            ++tapsBelow;
        });
    }

    /// Start it to have videos and the remote configuration.
    ScriptedKit kit;
    ScriptedActivity activity;
    int tapsBelow = 0;
};

} // namespace test
