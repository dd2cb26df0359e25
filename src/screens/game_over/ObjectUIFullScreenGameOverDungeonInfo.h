#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// Shows the special box that waits at the top of the cave, and the time left to reach it.
class ObjectUIFullScreenGameOverDungeonInfo : public engine::Sprite {
public:
    void prepare();
    void update(float seconds) override;

    /// Runs once.
    void setOnTimeUp(engine::Callback<> function) { _on_time_up = std::move(function); }
    engine::Callback<> getOnTimeUp() const { return _on_time_up; }

private:
    void addTexts();
    void showTexts(const std::string& title, const std::string& bigTitle, const std::string& text);

    engine::Label* _title = nullptr;
    engine::Label* _big_title = nullptr;
    engine::Label* _text = nullptr;
    engine::Callback<> _on_time_up;
};
