/*
 * Loads skeletons and their atlases by name and hands out nodes built from them. Preloading stores
 * the data in one map of shared pointers. A node is built from that entry when it holds data, or
 * else from files read for that node alone.
 */
#include "toolkit/media/BRVSpineCache.h"

#include "engine/core/Files.h"

using namespace engine;

namespace brv {

namespace {

std::string skeletonFile(const std::string& name, bool binary) {
    return name + (binary ? ".skel" : ".json");
}

std::string atlasFile(const std::string& name) {
    return name + ".atlas";
}

std::shared_ptr<const SkeletonData> load(const std::string& name, bool binary) {
    return SkeletonData::load(skeletonFile(name, binary), atlasFile(name));
}

} // namespace

BRVSpineCache& BRVSpineCache::getInstance() {
    static BRVSpineCache instance;
    return instance;
}

std::string BRVSpineCache::fullPathSkeleton(const std::string& name, bool binary) {
    return files::fullPath(skeletonFile(name, binary));
}

std::string BRVSpineCache::fullPathAtlas(const std::string& name) {
    return files::fullPath(atlasFile(name));
}

void BRVSpineCache::preloadSpine(const std::string& name, bool binary) {
    _skeletons[name] = load(name, binary);
}

std::shared_ptr<const SkeletonData> BRVSpineCache::getSkeletonData(const std::string& name) const {
    const auto found = _skeletons.find(name);
    return found == _skeletons.end() ? nullptr : found->second;
}

// Once a name is cached, `binary` has no effect: the preloaded data wins. An entry whose load gave
// null counts as not cached, so the files are tried again.
SkeletonNode* BRVSpineCache::getSkeletonAnimation(const std::string& name, bool binary) const {
    const auto cached = getSkeletonData(name);
    return create<SkeletonNode>(cached ? cached : load(name, binary));
}

} // namespace brv
