#pragma once

#include "toolkit/widgets/BRVInputKeyboard.h"
#include "toolkit/widgets/BRVNodeLayer.h"

/// What pages and popups have in common: they keep touches and keys from whatever lies below, and they never close
/// themselves. Going back only tells the owner, who as a rule calls `destroy`.
class ModalLayer : public brv::BRVNodeLayer, public brv::BRVInputKeyboard {
public:
    virtual void destroy() { removeFromParent(); }

    virtual void buttonPressBack();

    void setOnBack(engine::Callback<> function) { _on_back = std::move(function); }
    engine::Callback<> getOnBack() const { return _on_back; }

protected:
    /// Covers the device with a clear overlay and starts listening for the back key.
    void prepareLayer();
    /// Fades the overlay to dark, or to clear. It takes touches either way.
    void setDimmed(bool dimmed);

    /// Whether the back key goes back. It stops at this layer either way.
    bool _back_enabled = true;

private:
    engine::Callback<> _on_back;
    bool _listening = false;
};
