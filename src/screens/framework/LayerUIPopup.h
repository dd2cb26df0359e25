#pragma once

#include "screens/framework/ModalLayer.h"

/// The base of the centred popups. A subclass chooses the panel, calls `prepare`, then adds its content to `_popup`.
/// To rebuild one in place, remove all its children and prepare it again.
class LayerUIPopup : public ModalLayer {
public:
    virtual void prepare();

protected:
    /// After this a tap outside the panel no longer goes back.
    void ignoreTapsOutside() { background_button->setOnButtonReleased(nullptr); }

    /// Without a picture there is no panel, and the overlay stays clear.
    std::string _popup_file;
    bool _show_close = true;
    /// As a share of the content's width.
    float _popup_width = 0.8f;
    engine::Node* _popup = nullptr;

private:
    void addPanel();
};
