#pragma once

#include "toolkit/media/BRVNodeSpine.h"

/// The prize of a cave, as the screens show it.
struct SpecialBox {
    brv::BRVNodeSpine* box;
    brv::BRVNodeSpine* tab;
    engine::Sprite* beams;
};

/// The box over turning beams, with its tab `tabLift` of the box's height above it.
SpecialBox addSpecialBox(engine::Node* parent, engine::Vec2 at, float width, float tabLift);
/// The tab that reads "SPECIAL BOX!".
brv::BRVNodeSpine* addSpecialBoxTab(engine::Node* parent, engine::Vec2 at, float width, int z);

/// A skeleton that loops one animation.
brv::BRVNodeSpine* addLoopingSkeleton(engine::Node* parent, const std::string& name, const std::string& animation,
                                      engine::Vec2 at, float width, int z = 0);
