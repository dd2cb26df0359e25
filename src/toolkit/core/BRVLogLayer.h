#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace brv {

/// The stack of log lines over a scene, laid out by the settings of `BRVLog`.
class BRVLogLayer : public engine::Layer {
public:
    static constexpr const char* kName = "brv_log_layer";

    /// Shows a line that pushes the older ones away, and fades out after the time-out.
    engine::Label* log(const std::string& text);

private:
    struct Line {
        engine::Ref<engine::Label> label;
        /// Where it is sliding to. Slides add up here, since a new one replaces the one under way.
        engine::Vec2 destination;
    };

    int drawFreeTag() const;
    void slideLines(float direction);
    void removeLine(int tag);

    std::vector<Line> _lines;
};

} // namespace brv
