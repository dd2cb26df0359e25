#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "gameplay/objects/LoopingSkeletons.h"

// What the screens that tell of the cave have in common.

/// Whether the key is ready or the cave is open, by the clock and not only by the saved state.
bool canEnterCave();

/// The prize of a cave, as the screens show it.
struct SpecialBox {
    brv::BRVNodeSpine* box;
    brv::BRVNodeSpine* tab;
    engine::Sprite* beams;
};

/// The box over turning beams, with its tab `tabLift` of the box's height above it.
SpecialBox addSpecialBox(engine::Node* parent, engine::Vec2 at, float width, float tabLift);

/// The gap above the text and its font size are shares of the panel's width.
engine::Label* addTextBelow(engine::Node* above, float gap, const std::string& text, float size, engine::Color3 color);

/// A green line across the middle `length` of the panel's width.
void addDivider(engine::Node* panel, float y, float length);
