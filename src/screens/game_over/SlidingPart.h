#pragma once

#include "engine/scene/Weak.h"

/// Nodes of a game-over screen that wait out of view, and spring to their places and back together.
class SlidingPart {
public:
    /// The node's present position is its home. It waits `away` from there, and follows the others in by `lag` seconds.
    void add(engine::Node* node, engine::Vec2 away, float lag = 0);

    /// Does nothing when the part is there already, or on its way. Returns whether an entrance has begun.
    bool setShown(bool shown);

private:
    struct Piece {
        engine::Weak<engine::Node> node;
        engine::Vec2 home;
        engine::Vec2 hideout;
        float lag;
    };

    std::vector<Piece> _pieces;
    bool _shown = false;
};

/// A sliding part that is one panel, and stands in for a pointer to it.
template <class Panel>
class SlidingPanel : public SlidingPart {
public:
    Panel* get() const { return _panel; }
    Panel* operator->() const { return _panel; }
    explicit operator bool() const { return _panel != nullptr; }

    /// The panel waits off the left edge of `screen`, which may be wider than the content.
    void hold(Panel* panel, const engine::Node* screen) {
        _panel = panel;
        add(panel, {-screen->getContentSize().width, 0});
    }

    /// Leaves the panel to finish its slide.
    void forget() { *this = {}; }

private:
    Panel* _panel = nullptr;
};
