/*
 * Builds the skeleton on first use, sizes the sprite to it and returns the same one afterwards.
 */
#include "toolkit/media/BRVNodeSpine.h"

#include "toolkit/media/BRVSpineCache.h"

namespace brv {

engine::SkeletonNode* BRVNodeSpine::getSpine() {
    if (!_skeleton) {
        _skeleton = BRVSpineCache::getInstance().getSkeletonAnimation(_spineName, _binary);
        addChild(_skeleton);
        _skeleton->update(0);
        setTextureRect({{}, _skeleton->getBoundingBox().size});
        setOpacity(0);
        // Comes after setTextureRect, because the centre depends on the new size.
        _skeleton->setPosition(getContentSize().centre());
    }
    return _skeleton;
}

} // namespace brv
