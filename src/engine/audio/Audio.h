#pragma once

#include <vector>

/// The sound output. Until the host starts it, the game runs in silence.
namespace engine::audio {

/// Opens the system's sound device. Where there is none, it logs one warning.
void start();
/// Stops every sound and closes the device.
void shutDown();

/// Holds all output where it is, until `resume`.
void suspend();
void resume();

/// Starts without a device: time passes for the sounds only as `render` mixes them.
void startOffline(int framesPerSecond);
/// The next frames of the offline mix, as pairs of a left and a right sample.
std::vector<float> render(int frames);

} // namespace engine::audio
