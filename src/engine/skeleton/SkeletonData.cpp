/*
 * Loads a skeleton and answers lookups by name. Bones and slots are searched as lists and found by
 * index, which is how poses and timelines refer to them. Skins, animations and attachments are
 * found as pointers into the data's own maps, so they last no longer than the data does.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// When names repeat, the first one is found.
template <class T>
std::optional<std::size_t> indexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

// A null map counts as one without entries. That lets lookups be chained: a missing outer key
// gives null, which the next call passes on.
template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map* map, const Key& key) {
    if (!map)
        return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : &found->second;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonPath, const std::string& atlasPath) {
    // Only a std::runtime_error becomes null; other exceptions, such as std::bad_alloc, go on to
    // the caller.
    try {
        return std::make_shared<const SkeletonData>(readSkeleton(skeletonPath, atlasPath));
    } catch (const std::runtime_error& error) {
        log(format("Cannot load the skeleton %s: %s", skeletonPath.c_str(), error.what()));
        return nullptr;
    }
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    return lookUp(&skins, name);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    return lookUp(&animations, name);
}

const SkeletonData::Attachment* SkeletonData::findAttachment(const Skin* skin, std::size_t slot,
                                                             std::string_view name) const {
    const Attachment* own = lookUp(lookUp(skin, slot), name);
    // The fallback works name by name, so a skin that replaces one attachment of a slot still gets
    // the others from the default skin.
    return own ? own : lookUp(lookUp(findSkin("default"), slot), name);
}

} // namespace engine
