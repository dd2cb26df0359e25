/*
 * Thin functions over the one `Output` that `Output::current()` holds: starting fills that
 * pointer, shutting down empties it, and the others do nothing while it is null.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Output.h"
#include "engine/core/Log.h"

namespace engine::audio {

void start() {
    std::unique_ptr<Output>& output = Output::current();
    if (!output)
        output = Output::openDevice();
    if (!output)
        log("Warning: no sound device, so the game runs in silence.");
}

void startOffline(int framesPerSecond) {
    // The old output must go first, since its destructor destroys whichever context is current,
    // which would be the new one.
    shutDown();
    Output::current() = Output::openOffline(framesPerSecond);
}

void shutDown() {
    Output::current().reset();
}

void suspend() {
    if (const auto& output = Output::current())
        output->setSuspended(true);
}

void resume() {
    if (const auto& output = Output::current())
        output->setSuspended(false);
}

std::vector<float> render(int frames) {
    // Zeroed, so that without an output the caller still gets two samples of silence per frame.
    std::vector<float> samples(static_cast<std::size_t>(frames) * Output::kChannels);
    if (const auto& output = Output::current())
        output->render(samples);
    return samples;
}

} // namespace engine::audio
