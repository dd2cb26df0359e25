/*
 * Builds the actions that change a node's properties gradually. Each function gives `change` a way
 * to read the starting value and a way to apply a progress, and `TweenPlayer` calls the two. Every
 * value is computed from the stored start and not from the last one shown, so rounding does not
 * add up and an ease may run backwards. Two changes of one property at the same time therefore
 * overwrite each other instead of adding up.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/RunningAction.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

namespace {

/// Reads a starting value with `read(node)` when its turn comes, then calls `apply(node, start, progress)`.
template <class Read, class Apply>
class TweenPlayer final : public ActionPlayer {
public:
    TweenPlayer(double duration, Read read, Apply apply)
        : _duration(duration), _read(std::move(read)), _apply(std::move(apply)) {}

    void seek(const RunningAction& run, double seconds) override {
        // An action without duration has no progress to compute, so its only effect comes from
        // `finish`.
        if (_duration > 0)
            show(run.node(), static_cast<float>(seconds / _duration));
    }
    // Shows the end whatever the last seek was. If there was none, the starting value is read
    // here.
    void finish(const RunningAction& run) override { show(run.node(), 1); }

private:
    void show(Node& node, float progress) {
        // Read at the first use and then kept. In a sequence of two moves, the second thus starts
        // where the first one ended.
        if (!_start)
            _start = std::invoke(_read, node);
        _apply(node, *_start, progress);
    }

    double _duration;
    Read _read;
    Apply _apply;
    std::optional<std::decay_t<std::invoke_result_t<Read, Node&>>> _start;
};

template <class Read, class Apply>
Action change(float seconds, Read read, Apply apply) {
    // Everything is captured by copy, as the factory may make players long after the building
    // function has returned.
    return {seconds, [=] { return std::make_unique<TweenPlayer<Read, Apply>>(seconds, read, apply); }};
}

/// Exact at both ends.
template <class T>
T blend(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

std::uint8_t blendChannel(float from, float to, float t) {
    // The blend is done in floats because an overshooting ease can leave the channel's range: from
    // 200 to 255 at a progress of 1.1 it gives 260.5 before the conversion.
    return toChannel(blend(from, to, t));
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::getPosition,
                  [=](Node& node, Vec2 start, float t) { node.setPosition(blend(start, position, t)); });
}

Action moveBy(float seconds, Vec2 offset) {
    return change(seconds, &Node::getPosition,
                  [=](Node& node, Vec2 start, float t) { node.setPosition(start + offset * t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, &Node::getPosition, [=](Node& node, Vec2 start, float t) {
        // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8; at 0 only the
        // start counts, and at 1 only the end.
        const float u = 1 - t;
        node.setPosition(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [=](Node& node, float start, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the
        // rotation runs from -10, the same direction as 350, up to 10. Counting back from the
        // target makes it end on exactly `degrees`.
        node.setRotation(degrees - std::remainder(degrees - start, 360.f) * (1 - t));
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::getRotation,
                  [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 start, float t) {
        node.setScale(blend(start.x, scaleX, t), blend(start.y, scaleY, t));
    });
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 start, float t) {
        // The factor grows from 1. A scale of 2 with a factor of 3 is 4 halfway and 6 at the end.
        node.setScale(start.x * blend(1.f, factorX, t), start.y * blend(1.f, factorY, t));
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, &Node::getOpacity,
                  [=](Node& node, std::uint8_t start, float t) { node.setOpacity(blendChannel(start, opacity, t)); });
}

Action fadeIn(float seconds) {
    // Starts from the node's present opacity, so a node that should appear from nothing has to be
    // made transparent beforehand.
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color3 color) {
    return change(seconds, &Node::getColor, [=](Node& node, Color3 start, float t) {
        node.setColor(
            {blendChannel(start.r, color.r, t), blendChannel(start.g, color.g, t), blendChannel(start.b, color.b, t)});
    });
}

Action tintBy(float seconds, int red, int green, int blue) {
    return change(seconds, &Node::getColor, [=](Node& node, Color3 start, float t) {
        // With a channel of 100 and an offset of -40, the value halfway is 80. The offsets are
        // signed, so a tint can darken as well.
        const auto shifted = [t](float channel, int offset) { return toChannel(channel + t * offset); };
        node.setColor({shifted(start.r, red), shifted(start.g, green), shifted(start.b, blue)});
    });
}

Action tween(float seconds, float from, float to, Callback<float> apply) {
    return change(
        seconds, [from](Node&) { return from; },
        [to, report = std::move(apply)](Node&, float start, float t) { report(blend(start, to, t)); });
}

} // namespace engine
