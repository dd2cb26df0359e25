#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// Invites the player from a mountain's game over to the cave: to unlock it, or to go back in before it closes.
class ObjectUIFullScreenGameOverDungeon : public engine::Sprite {
public:
    /// Builds the panel afresh from the saved state.
    void prepare();
    /// Closes a started cave when its time is up.
    void update(float seconds) override;

    void buttonPressPlay();

    void setOnPlay(engine::Callback<> function) { _on_play = std::move(function); }
    engine::Callback<> getOnPlay() const { return _on_play; }
    void setOnTimeUp(engine::Callback<> function) { _on_time_up = std::move(function); }
    engine::Callback<> getOnTimeUp() const { return _on_time_up; }

private:
    /// Returns the box that it takes.
    engine::Rect addIcon(const std::string& picture, const std::string& front);
    void addTimer(const engine::Rect& icon);
    void addPlayButton();

    engine::Label* _timer_label = nullptr;
    engine::Callback<> _on_play;
    engine::Callback<> _on_time_up;
};
