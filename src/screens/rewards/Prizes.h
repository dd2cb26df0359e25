#pragma once

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

// What the chest and box screens show in the same way.

/// A chest or box, scaled to be that high in its set-up pose.
engine::SkeletonNode* addPrizeSkeleton(engine::Node* parent, const std::string& name, bool binary, float height,
                                       int z = 0);

struct TitleLook {
    const char* picture;
    engine::Color3 tint{255, 145, 0};
    /// The font size, as a share of the picture's height.
    float textSize;
    engine::Color3 textColor;
};

/// A plaque that pops in high on the screen.
engine::Sprite* addPrizeTitle(engine::Node* content, const std::string& text, const TitleLook& look);

struct GemsWonLook {
    engine::Vec2 at;
    float fontSize;
    float gemHeight;
    engine::Color3 color;
    float fadeSeconds;
};

/// "+N" beside a gem, fading in and floating among sparkles. Returns the two nodes.
std::vector<engine::Node*> addGemsWon(engine::Node* content, int gems, const GemsWonLook& look);
