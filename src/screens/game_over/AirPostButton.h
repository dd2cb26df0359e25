#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

/// The air post's one button, showing one of four offers. An offer that the player cannot afford is grey.
class AirPostButton : public brv::BRVNodeButton {
public:
    enum class Offer { Order, SpeedUpByVideo, SpeedUpByGems, Claim };

    void prepare(Offer offer, const brv::SpriteLayout& layout);
    /// Blinks, unless the offer is grey.
    void animate();

private:
    void showOrder();
    void showVideo();
    void showSpeedUp();
    /// `size` is a share of the button's height.
    engine::Label* addText(const std::string& text, float size, engine::Vec2 at = {});

    bool _affordable = true;
    /// The texts and icons that blink yellow.
    std::vector<engine::Node*> _marks;
    engine::Sprite* _arrows = nullptr;
};
