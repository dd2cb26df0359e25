#pragma once

#include "gameplay/objects/LoopingSkeletons.h"

/// The prize of a cave, as the screens show it.
struct SpecialBox {
    brv::BRVNodeSpine* box;
    brv::BRVNodeSpine* tab;
    engine::Sprite* beams;
};

/// The box over turning beams, with its tab `tabLift` of the box's height above it.
SpecialBox addSpecialBox(engine::Node* parent, engine::Vec2 at, float width, float tabLift);
