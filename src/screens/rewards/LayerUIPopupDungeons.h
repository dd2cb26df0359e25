#pragma once

#include "game_state/GameData.h"
#include "screens/framework/LayerUIPopup.h"

/// The way into the cave. The cave is closed while its key timer runs, then open until the player starts it, then
/// started until its own timer runs out.
class LayerUIPopupDungeons : public LayerUIPopup {
public:
    using State = GameData::DUNGEON::DUNGEON_STATE;

    void prepare() override;
    void update(float seconds) override;

    /// Enters the cave: a new one if `state` is open, the same again if it is started.
    void buttonPress(State state);
    /// Offers a video that shortens the wait for the key.
    void buttonPressAD();

    /// Such as "SKIP 1H 30MIN".
    static std::string getSkipText();

    /// A timer has run out and changed the state: the owner opens a new popup in place of this one.
    void setOnChange(engine::Callback<> function) { _on_change = std::move(function); }
    engine::Callback<> getOnChange() const { return _on_change; }

private:
    /// Returns the picture's lower edge.
    float addCave(bool closed);
    void addTexts(bool closed, float top);
    void addClock();
    void addGoButton();
    engine::Node* addDeadGoButton();
    engine::Node* addSkipButton();

    void runTimer();
    void skipWait();

    /// The state that the popup shows.
    State _state = GameData::DUNGEON::CLOSED;
    engine::Label* _timer = nullptr;
    engine::Callback<> _on_change;
};
