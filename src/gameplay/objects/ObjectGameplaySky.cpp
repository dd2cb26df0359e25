/*
 * Fills its parent with a blue sky, a sun and clouds, and later turns that scene into a preview of
 * the next mountain. The node needs a parent before prepare, which takes its size from there and
 * creates the background and clouds that the other methods work on. From then on update drifts the
 * clouds to the left, while prepareNext starts actions timed to end together, just as the transit
 * callback is due.
 */
#include "gameplay/objects/ObjectGameplaySky.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace {

constexpr Color3 kSkyBlue{64, 166, 241};
constexpr Color3 kDistanceGreen{0, 204, 171};
constexpr Color3 kNextPeakColor{56, 172, 168};

constexpr int kSunZ = 10;
constexpr int kCloudZ = 100;
constexpr int kCaptionZ = 1000;

/// On a narrow screen there may be no room for the last clouds.
constexpr int kCloudAttempts = 100;
/// In a cloud's own heights each second, so that the big, near ones go faster.
constexpr float kCloudSpeed = 0.1f;

// The peak, haze and texts wait 2 seconds and then take 3. The clouds, the tint and the callback
// use the sum, 5, to finish with them.
constexpr float kRevealDelaySeconds = 2;
constexpr float kRevealSeconds = 3;
constexpr float kTransitSeconds = kRevealDelaySeconds + kRevealSeconds;

void reveal(Node* node, std::uint8_t opacity = 255) {
    fadeUp(node, kRevealSeconds, kRevealDelaySeconds, opacity);
}

} // namespace

void ObjectGameplaySky::prepare() {
    fillParent(this);
    scheduleUpdate();

    // Oversized, since the sky is moved about as a whole.
    _background = brv::addBackground(this, kSkyBlue);
    _background->setScale(3);

    const Size sky = getContentSize();
    brv::addSprite(this, "objects/sun.png", {.at = sky.at(0.2f, 0.7f), .height = 0.1f * sky.height, .z = kSunZ});
    scatterClouds();
}

void ObjectGameplaySky::scatterClouds() {
    const Size sky = getContentSize();
    // The target is drawn anew on each pass: below five clouds the loop goes on while attempts
    // remain, from five it may stop at any pass, and at eight it must.
    for (int attempt = 0; attempt < kCloudAttempts && std::ssize(_clouds) < random::integer(5, 8); ++attempt) {
        const std::string picture = format("objects/cloud_%d.png", random::integer(0, 2));
        const float height = sky.height * random::real(0.04f, 0.08f);
        // Up to 1.2 widths, so that some clouds start beyond the right edge and drift in.
        const float x = random::real(0.2f, 1.2f);
        const float y = random::real(0.3f, 0.65f);
        Sprite* cloud = brv::addSprite(this, picture, {.at = sky.at(x, y), .height = height, .z = kCloudZ});

        const Rect box = cloud->getBoundingBox();
        if (std::ranges::any_of(_clouds, [&](const Sprite* other) { return other->getBoundingBox().intersects(box); }))
            cloud->removeFromParent();
        else
            _clouds.push_back(cloud);
    }
}

void ObjectGameplaySky::update(float seconds) {
    const Size sky = getContentSize();
    for (Sprite* cloud : _clouds) {
        const Size size = cloud->getBoundingBox().size;
        // A cloud 80 units high moves 8 units a second. The height comes from the current box, so
        // clouds that shrink in prepareNext also slow down.
        cloud->setPositionX(cloud->getPosition().x - kCloudSpeed * size.height * seconds);
        if (cloud->getBoundingBox().maxX() <= 0)
            cloud->setPosition(sky.width + size.width / 2, sky.height * random::real(0.2f, 0.6f));
    }
}

void ObjectGameplaySky::prepareNext(const std::string& name) {
    raiseNextPeak();
    showDestination(name);

    // Relative to the present scale, because each cloud was already scaled to a height of its own.
    for (Sprite* cloud : _clouds)
        cloud->runAction(scaleTo(kTransitSeconds, 0.8f * cloud->getScale()).eased(ease::sineOut));
    _background->runAction(tintTo(kTransitSeconds, kDistanceGreen));
    brv::runDelayedCallback(this, kTransitSeconds, [this] { _on_transit(); });
}

void ObjectGameplaySky::raiseNextPeak() {
    const Size sky = getContentSize();
    Sprite* peak = brv::addSprite(
        this, "objects/top.png",
        {.at = sky.at(0.5f, -0.05f), .anchor = {0.5f, 0}, .height = 0.6f * sky.height, .color = kNextPeakColor});
    peak->runAction(
        sequence({delay(kRevealDelaySeconds), moveTo(kRevealSeconds, sky.at(0.5f, 0)).eased(ease::sineOut)}));
    reveal(peak);

    Sprite* haze = brv::addSprite(this, "general/gradient.png",
                                  {.at = sky.centre(), .width = sky.width, .height = sky.height, .z = kCaptionZ});
    reveal(haze, 107);
}

void ObjectGameplaySky::showDestination(const std::string& name) {
    const Size sky = getContentSize();
    Label* mountain =
        addLabel(this, "MOUNT " + name, {.at = sky.at(0.5f, 0.8f), .size = 0.05f * sky.height, .z = kCaptionZ});
    reveal(mountain);
    // The anchor lies a quarter of the caption's height below its bottom edge, which leaves a gap
    // of that size above the mountain's name.
    reveal(addLabel(this, "NEXT DESTINATION",
                    {.at = {sky.width / 2, mountain->getBoundingBox().maxY()},
                     .anchor = {0.5f, -0.25f},
                     .size = 0.025f * sky.height,
                     .z = kCaptionZ}));
}
