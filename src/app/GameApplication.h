#pragma once

#include "engine/services/Application.h"
#include "game_state/Navigator.h"

/// Starts the game, and answers its going to the background and coming back.
class GameApplication final : public engine::Application, private Navigator {
public:
    ~GameApplication() override;

    bool start() override;
    void enterBackground() override;
    void enterForeground() override;

    /// Starts the timers that were never started, and asks for the server's time.
    static void configureTime();

private:
    void loadState();

    void openRateScreen() override;
    void openConsentView() override;
    void enterCaveScene() override;

    /// Saving any earlier would overwrite the player's progress with the defaults.
    bool _stateLoaded = false;
};
