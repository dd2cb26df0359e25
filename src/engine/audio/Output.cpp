#include "engine/audio/Output.h"

#include "engine/audio/Stream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

namespace {

/// Well under the length of one buffer, which is all that a new stream has queued.
constexpr std::chrono::milliseconds kFeedInterval{20};
/// How many frames an offline output mixes between two feedings.
constexpr std::size_t kOfflineBlockFrames = 512;

/// Each driver that finds no device complains at length on the standard error; our one warning says it all.
ALCdevice* openDefaultDeviceQuietly() {
    const int console = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (console < 0)
        return alcOpenDevice(nullptr);

    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(console, STDERR_FILENO);
    ::close(nowhere);
    ::close(console);
    return device;
}

/// Makes the device the one that all calls go to; closes it if that fails.
bool activate(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device)
        return false;
    // There are no effects to send sound to, and each voice would keep memory for them.
    attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    return true;
}

ALCdevice* activeDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

} // namespace

std::unique_ptr<Output>& Output::current() {
    static std::unique_ptr<Output> output;
    return output;
}

std::unique_ptr<Output> Output::openDevice() {
    // The sounds are mixed for plain stereo; a head model would only colour them.
    if (!activate(openDefaultDeviceQuietly(), {ALC_HRTF_SOFT, ALC_FALSE}))
        return nullptr;
    std::unique_ptr<Output> output(new Output);
    output->_feeder =
        std::jthread([self = output.get()](const std::stop_token& stop) { self->feedUntilStopped(stop); });
    return output;
}

std::unique_ptr<Output> Output::openOffline(int framesPerSecond) {
    if (!activate(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, framesPerSecond}))
        return nullptr;
    std::unique_ptr<Output> output(new Output);
    output->_offline = true;
    return output;
}

Output::~Output() {
    _feeder = {};
    _streams.clear();

    ALCdevice* device = activeDevice();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Output::add(std::shared_ptr<Stream> stream) {
    const std::lock_guard lock(_mutex);
    _streams.push_back(std::move(stream));
    _changed.notify_one();
}

void Output::setSuspended(bool suspended) {
    if (!_offline)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(activeDevice());
    const std::lock_guard lock(_mutex);
    _suspended = suspended;
    _changed.notify_one();
}

void Output::render(std::span<float> samples) {
    if (!_offline || _suspended)
        return;
    while (!samples.empty()) {
        const std::size_t frames = std::min(samples.size() / kChannels, kOfflineBlockFrames);
        feedStreams();
        alcRenderSamplesSOFT(activeDevice(), samples.data(), static_cast<ALCsizei>(frames));
        samples = samples.subspan(frames * kChannels);
    }
}

void Output::feedUntilStopped(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        feedStreams();
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, stop, kFeedInterval, [] { return false; });
        _changed.wait(lock, stop, [this] { return !_suspended && !_streams.empty(); });
    }
}

void Output::feedStreams() {
    // Decoding happens outside the lock, so that starting a sound never waits for it.
    std::unique_lock lock(_mutex);
    std::erase_if(_streams, [](const auto& stream) { return !stream->isPlaying(); });
    const std::vector<std::shared_ptr<Stream>> streams = _streams;
    lock.unlock();

    for (const auto& stream : streams)
        stream->feed();
}

} // namespace engine
