#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <vector>

// The vocabulary of actions:
//
//     node->runAction(sequence({scaleTo(0.2f, 0).eased(ease::backIn), removeSelf()}));
//
// A change starts from the value that the node has when the change's turn comes.

namespace engine {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// Along a cubic Bezier curve. All three points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factorX, float factorY);

Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action tintTo(float seconds, Color3 color);
Action tintBy(float seconds, int red, int green, int blue);

/// Reports a value that goes from `from` to `to`.
Action tween(float seconds, float from, float to, Callback<float> apply);

Action delay(float seconds);
Action call(Callback<> function);
Action removeSelf();

/// One after another. Time left over from one goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest takes.
Action together(std::vector<Action> actions);
Action repeat(const Action& action, int times);
/// The least time that one pass of `forever` takes, so that a step always comes to an end.
constexpr float kShortestEndlessPass = 0.001f;
Action forever(const Action& action);

} // namespace engine
