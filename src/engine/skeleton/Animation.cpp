/*
 * Looks up what an animation holds at a given time. Both lookups search for the first key after
 * that time and step back one, so a key counts from its exact time on. Numbers are then blended
 * towards the next key by its predecessor's easing, while names simply hold.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

namespace engine {

namespace {

/// Halving this often finds a point of a curve to within a ten-thousandth.
constexpr int kBisections = 13;

/// One coordinate of the cubic curve that runs from 0 to 1.
float cubic(float control1, float control2, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * control1 + t * control2) + t * t * t;
}

float eased(const Timeline::Key& key, float progress) {
    if (key.ease == Timeline::Ease::Linear)
        return progress;
    if (key.ease == Timeline::Ease::Step || progress == 0)
        return 0;

    float t = 0.5f;
    float stride = 0.25f;
    // Searches for the `t` whose x equals the progress, which needs an x that rises with `t`; the
    // y at that point is the result.
    for (int i = 0; i < kBisections; ++i, stride /= 2)
        t += cubic(key.control1.x, key.control2.x, t) < progress ? stride : -stride;
    return cubic(key.control1.y, key.control2.y, t);
}

} // namespace

float Timeline::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value already holds. This relies on the list not being empty.
    if (next == keys.begin())
        return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end() || next->value == key.value)
        return key.value;
    // From value 0 at time 1 to 10 at time 3, linear, time 1.5 gives a progress of 0.25 and so
    // 2.5.
    return key.value + (next->value - key.value) * eased(key, (time - key.time) / (next->time - key.time));
}

const std::string* AttachmentTimeline::nameAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &NamedKey::time);
    return next == keys.begin() ? nullptr : &std::prev(next)->name;
}

} // namespace engine
