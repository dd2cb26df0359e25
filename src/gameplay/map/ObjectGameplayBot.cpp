/*
 * Shows the ground as a picture fitted to the given width and livens it up by theme: torches in a
 * cave, a looping skeleton on four of the mountain skins, nothing on the others.
 */
#include "gameplay/map/ObjectGameplayBot.h"

#include "gameplay/map/Torch.h"
#include "gameplay/objects/Style.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {

/// Null for a mountain whose ground is still.
const char* groundAnimation(int skin) {
    // The number in a name need not be the skin's: skin 2 plays "animation_ground_7".
    switch (skin) {
    case 0: return "animation_ground_0";
    case 2: return "animation_ground_7";
    case 3: return "animation_ground_8";
    case 6: return "animation_ground_6";
    default: return nullptr;
    }
}

} // namespace

void ObjectGameplayBot::prepare(const std::string& texture, float width, int skin, bool cave) {
    setTexture(texture);
    fitWidth(this, width);

    if (cave)
        addTorches(this, 0.98f, skin);
    else if (const char* name = groundAnimation(skin))
        addAnimation(name);
}

void ObjectGameplayBot::addAnimation(const std::string& name) {
    SkeletonNode* skeleton = brv::BRVSpineCache::getInstance().getSkeletonAnimation(name, false);
    addChild(skeleton);
    skeleton->update(0);
    skeleton->setPosition(getContentSize().centre());
    // Uses the ground's unscaled width, because a child is drawn with its parent's scale on top.
    fitWidth(skeleton, getContentSize().width);
    skeleton->setAnimation(0, name, true);
}
