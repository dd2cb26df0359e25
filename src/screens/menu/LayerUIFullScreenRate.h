#pragma once

#include "toolkit/widgets/BRVNodeLayer.h"

/// Asks for stars, then leads to the game's page in the store. It has no owner, and removes itself.
class LayerUIFullScreenRate : public brv::BRVNodeLayer {
public:
    void show();
    void hide();

    void onClickStar(int index);
    void setStarSelected(int index, bool selected);
    bool isStarSelected(int index) const;
    /// The selected stars before the first that is not.
    int countStars() const;

    void onClickRate();
    void callAndroidRate();
    void showThankYou();

private:
    struct Star {
        engine::Node* full;
        engine::Node* beam;
        /// Not read off the pictures, which lag behind while they fade.
        bool selected = false;
    };

    void addPanel();
    void addStars();
    void addRateButton();
    void addCloseButton();
    bool hasStar(int index) const { return index >= 0 && index < std::ssize(_stars); }

    engine::Sprite* _popup = nullptr;
    brv::BRVNodeButton* _rate = nullptr;
    std::vector<Star> _stars;
};
