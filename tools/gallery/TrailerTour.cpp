/*
 * Films the start of a climb as numbered frames, shot from a scheduled callback while the stage
 * advances.
 */
#include "Tour.h"
#include "engine/core/Log.h"

namespace gallery {

namespace {

/// The frames of the README's animation, 20 to the second.
void filmAClimb(Stage& stage) {
    constexpr int kStepsPerFrame = 3;
    stage.launch([] { GameData::general.tutorial = false; });
    stage.awaitText("TAP TO START");
    stage.advance(0.5f);

    int steps = 0;
    stage.director().scheduler().schedule("film", 0, [&](float) {
        // Shoots on steps 0, 3, 6 and so on. The counter has already gone up when the name is
        // made, so 1, 4 and 7 divide down to 000, 001 and 002.
        if (steps++ % kStepsPerFrame == 0)
            stage.shoot(engine::format("%03d", steps / kStepsPerFrame));
    });
    stage.advance(0.8f);
    stage.require(stage.climber.grabNext(6), "six grabs");
    stage.advance(0.5f);
}

const Tour kTrailer("trailer", filmAClimb, Tour::Sizes::First);

} // namespace
} // namespace gallery
