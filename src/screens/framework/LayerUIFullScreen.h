#pragma once

#include "screens/framework/ModalLayer.h"

/// The base of the pages that cover the whole screen. A subclass sets `_dim` and `_back_enabled`, calls `prepare`,
/// then builds its content.
class LayerUIFullScreen : public ModalLayer {
public:
    virtual void prepare();

    /// Adds the title bar, whose back button works even when the back key does not.
    void showTitle(const std::string& title);

protected:
    bool _dim = true;
};
