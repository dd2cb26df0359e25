#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// The course of one number of a pose.
struct Timeline {
    enum class Ease { Linear, Step, Curve };

    struct Key {
        float time = 0;
        float value = 0;
        /// Leads to the next key.
        Ease ease = Ease::Linear;
        Vec2 control1;
        Vec2 control2;
    };

    float valueAt(float time) const;

    std::size_t channel = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;
};

struct NamedKey {
    float time = 0;
    std::string name;
};

struct AttachmentTimeline {
    /// Null before the first key.
    const std::string* nameAt(float time) const;

    std::size_t slot = 0;
    std::vector<NamedKey> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<AttachmentTimeline> attachments;
    /// In order of time, none after the end.
    std::vector<NamedKey> events;
};

} // namespace engine
