#pragma once

#include "gameplay/objects/ObjectGameplayBase.h"

/// The top of a wall. In a cave it carries a stage with the special box.
class ObjectGameplayTop : public ObjectGameplayBase {
public:
    static constexpr float kMetresWide = 10;
    /// Where in the picture the final rock belongs.
    static constexpr engine::Vec2 kFinalRockAnchor{0.5f, 0.7175f};

    /// A child of the summit.
    static constexpr int kStageTag = 998877;
    // Children of the stage. The box and its tab are `brv::BRVNodeSpine`s.
    static constexpr int kBoxTag = 998877;
    static constexpr int kTabTag = 998878;
    /// Both the clipping node and the beams inside it.
    static constexpr int kBeamsTag = 998879;

    void prepare(const std::string& texture, float width, int skin, bool cave);

private:
    void addCaveStage(int skin);
};
