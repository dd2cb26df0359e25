#pragma once

#include "engine/skeleton/SkeletonNode.h"

#include <map>

namespace brv {

/// Skeletons by name, read once. A name is a file name without its extension, found through the search paths.
class BRVSpineCache {
public:
    static BRVSpineCache& getInstance();

    static std::string fullPathSkeleton(const std::string& name, bool binary);
    static std::string fullPathAtlas(const std::string& name);

    void preloadSpine(const std::string& name, bool binary);
    /// Null when the name was never preloaded, or failed to load.
    std::shared_ptr<const engine::SkeletonData> getSkeletonData(const std::string& name) const;
    /// A new node. For a name that is not in the cache the files are read, and not kept.
    engine::SkeletonNode* getSkeletonAnimation(const std::string& name, bool binary) const;

private:
    BRVSpineCache() = default;

    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> _skeletons;
};

} // namespace brv
