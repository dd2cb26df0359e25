#pragma once

#include "screens/framework/Rewards.h"
#include "screens/game_over/AirPostButton.h"

/// The air post: order a parcel with a new item, wait for it or speed it up, and claim it.
class ObjectUIFullScreenGameOverPostage : public engine::Sprite {
public:
    /// Builds the panel afresh from the saved state.
    void prepare();
    void update(float seconds) override;
    /// Blinks the button if its offer can be taken.
    void animate() { _button->animate(); }
    /// Keeps the present way of speeding up through the next rebuild.
    void preserveSkipState();

    void buttonPressPurchase();
    /// Speeds up by video.
    void buttonPressCounting();
    void buttonPressCountingGems();
    void buttonPressClaim();

    /// The owner books the gems and saves.
    void setOnGainGems(GemsCallback function) { _on_gain_gems = std::move(function); }
    GemsCallback getOnGainGems() const { return _on_gain_gems; }
    /// The owner unlocks the item, then prepares the panel again.
    void setOnNewItem(engine::Callback<> function) { _on_new_item = std::move(function); }
    engine::Callback<> getOnNewItem() const { return _on_new_item; }
    void setOnNoMoney(engine::Callback<> function) { _on_no_money = std::move(function); }
    engine::Callback<> getOnNoMoney() const { return _on_no_money; }

private:
    using Handler = void (ObjectUIFullScreenGameOverPostage::*)();

    void showOrder();
    void showTravel();
    void showArrived();
    /// Returns the parcel in it.
    engine::Node* addWindow(engine::Color3 beamsTint = {});
    void addOffer(const std::string& title, AirPostButton::Offer offer, Handler handler);
    /// Chooses the way of speeding up: true for a video.
    bool _getSkipButtonState();
    void deliverForVideo();

    engine::Label* _arrive_label = nullptr;
    AirPostButton* _button = nullptr;
    bool _skip_button_state = false;
    GemsCallback _on_gain_gems;
    engine::Callback<> _on_new_item;
    engine::Callback<> _on_no_money;
};
