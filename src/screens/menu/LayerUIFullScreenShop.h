#pragma once

#include "screens/framework/LayerUIFullScreen.h"
#include "screens/framework/Rewards.h"

/// Offers gems for watching a video. The owner books them.
class LayerUIFullScreenShop : public LayerUIFullScreen {
public:
    void prepare() override;

    void buttonPressVideo(brv::BRVNodeButton* tile);

    void setOnGainGems(GemsCallback function) { _on_gain_gems = std::move(function); }
    GemsCallback getOnGainGems() const { return _on_gain_gems; }

private:
    void addTile();

    GemsCallback _on_gain_gems;
};
