#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"

// Actions described in JSON, such as {"type": "move_by", "time": 0.5, "end_x": 0, "end_y": 0.1, "repeat": 2}.
//
// Moves are in fractions of the parent's size, and scales in factors of the node's scale when the description is read.
// A description that lacks a member is logged and left out. A member of the wrong type is logged too, and then nothing
// at all is built.

namespace brv {

/// Hears the name of each "event" action when its turn comes.
using AnimationEventCallback = engine::Callback<const std::string&>;

std::optional<engine::Action> getActionFromValue(const engine::Node* node, const rapidjson::Value& value,
                                                 const AnimationEventCallback& callback);

/// The file holds one description, or an array of them to run in turn. When nothing was built, the handle is not
/// running.
engine::ActionHandle runActionFromJSON(engine::Node* node, const std::string& path,
                                       const AnimationEventCallback& callback);

} // namespace brv
