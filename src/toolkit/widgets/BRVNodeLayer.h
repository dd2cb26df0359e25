#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

namespace brv {

/// The base of every screen: a centred layer that keeps touches from whatever lies below it.
class BRVNodeLayer : public engine::Node {
public:
    static BRVNodeLayer* create() { return engine::create<BRVNodeLayer>(); }

    void prepare(const engine::Size& size);

    /// Paints the content area red.
    void showDebug();

    /// Invisible, as large as the layer and below all else in it. It takes the touches that no other child wants.
    BRVNodeButton* background_button = nullptr;
    /// The centred 9:16 area for the screen's content.
    engine::Node* content_node = nullptr;
};

/// Puts an empty layer over the running scene, to swallow every touch, or takes it away again.
void setTouchBlocker(bool on);

} // namespace brv
