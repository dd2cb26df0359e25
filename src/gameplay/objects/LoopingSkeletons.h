#pragma once

#include "toolkit/media/BRVNodeSpine.h"

/// A skeleton that loops one animation.
brv::BRVNodeSpine* addLoopingSkeleton(engine::Node* parent, const std::string& name, const std::string& animation,
                                      engine::Vec2 at, float width, int z = 0);

/// The tab that reads "SPECIAL BOX!".
brv::BRVNodeSpine* addSpecialBoxTab(engine::Node* parent, engine::Vec2 at, float width, int z);
