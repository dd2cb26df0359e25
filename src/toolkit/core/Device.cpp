/*
 * Reports the frame's size and derives the play area and the asset folders from it. Sizes are
 * fitted in portrait only: `normalizeSize` turns a landscape one on its side, fits it and turns it
 * back. The frame is asked for again on each call, so no result here goes stale.
 */
#include "toolkit/core/Device.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "toolkit/core/BRVLog.h"

using namespace engine;

namespace brv {

namespace {

constexpr float kShortToLong = 9.f / 16;

// The longest short side, in pixels, that each set of pictures serves.
constexpr float kMostPixelsForSD = 320;
constexpr float kMostPixelsForHD = 768;

// The limits are inclusive: a short side of 768 still gets "HD", and 769 gets "HDR".
std::string assetQuality(Size frame) {
    const float shortSide = std::min(frame.width, frame.height);
    if (shortSide <= kMostPixelsForSD)
        return "SD";
    return shortSide <= kMostPixelsForHD ? "HD" : "HDR";
}

Size transposed(Size size) {
    return {size.height, size.width};
}

// Starts at full height and shrinks where needed. A height of 1600 in a bound of 720 by 1600 gives
// 900 by 1600, which is too wide, and so becomes 720 by 1280. The second step only shrinks, so the
// width still fits.
Size fitPortrait(float height, Size bound) {
    Size box{height * kShortToLong, height};
    if (box.width > bound.width)
        box = {bound.width, bound.width / kShortToLong};
    if (box.height > bound.height)
        box = {bound.height * kShortToLong, bound.height};
    return box;
}

} // namespace

Size normalizeSize(const Size& size, const Size& bound) {
    return size.height > size.width ? fitPortrait(size.height, bound)
                                    : transposed(fitPortrait(size.width, transposed(bound)));
}

Size getDeviceSize() {
    return Director::getInstance().getFrameSize();
}

Size getDeviceNormalizedSize() {
    return normalizeSize(getDeviceSize(), getDeviceSize());
}

float getDeviceAspectRatio() {
    return getDeviceSize().width / getDeviceSize().height;
}

bool isiPhoneX() {
    return false;
}

std::string getWritablePath() {
    return files::writablePath();
}

std::vector<std::string> getSearchPaths(bool /*unused*/) {
    const std::string quality = assetQuality(getDeviceSize());
    brvlog("BRV PLATFORM :: Asset quality: " + quality, false);
    return {quality, "files/animations", "files/animations/" + quality};
}

} // namespace brv
