#pragma once

#include "screens/framework/BarGroup.h"
#include "toolkit/widgets/BRVNodeLayer.h"

#include <cstdint>

class LayerUITopGemsDelegate {
public:
    virtual void onUIShowShop() = 0;

protected:
    ~LayerUITopGemsDelegate() = default;
};

/// The gem counter in the top right corner, through which the scenes book every gem won or spent.
class LayerUITopGems : public brv::BRVNodeLayer {
public:
    void prepare();

    /// Adds `delta` to the total and saves, then shows it: gems won fly in from the world position `from`.
    void updateGems(int delta, const engine::Vec2& from);

    void setVisibleGems(bool visible, bool instant) { _group.setVisible(visible, instant); }
    void setButtonsEnabled(bool enabled) { _gem->setTouchEnabled(enabled); }

    void buttonPressGem();

    void setDelegate(LayerUITopGemsDelegate* delegate) { _delegate = delegate; }
    LayerUITopGemsDelegate* getDelegate() const { return _delegate; }

private:
    void addGem();
    void addTotal();
    void land(int share);
    void showTotal();
    void fitTotal();

    brv::BRVNodeButton* _gem = nullptr;
    engine::Label* _gems_label = nullptr;
    BarGroup _group;
    bool _sound_ready = true;
    /// Booked already, but not counted until they land.
    std::int64_t _gems_in_flight = 0;
    LayerUITopGemsDelegate* _delegate = nullptr;
};
