/*
 * Turns a skeleton file and its atlas into SkeletonData. Either file may be JSON or binary, told
 * apart by its bytes, and both forms become the same tree of values. The atlas is read before the
 * skins, whose attachments name its regions, and bones and slots are read before the skins and
 * animations that refer to them by name. Textures come last, so a failed check loads none. Checks
 * go through require, whose exception ends the whole read, so a half-read skeleton is not
 * returned.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/BinaryTree.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace engine {

namespace {

using rapidjson::Value;
using Regions = SkeletonData::ByName<SkeletonData::Region>;

// The key of one number in the file, and the value it takes when the key is left out.
struct Channel {
    std::string_view name;
    float fallback;
};

// In the order of the pose.
constexpr std::array<Channel, SkeletonData::kChannelsPerBone> kBoneChannels{
    {{"x", 0}, {"y", 0}, {"rotation", 0}, {"scale_x", 1}, {"scale_y", 1}}};
// The place in the array is the offset of the channel: readSetUp appends in this order, and
// readTimelines adds the index to the slot's first channel. Alpha, at 3, must therefore match
// kTintAlpha.
constexpr std::array<Channel, SkeletonData::kChannelsPerSlot> kSlotChannels{
    {{"red", 1}, {"green", 1}, {"blue", 1}, {"alpha", 1}}};

// The limit holds for either sign and is itself allowed. A NaN fails the comparison too, so it is
// rejected.
constexpr double kLargestNumber = 1e6;

// The message ends up in the log line that SkeletonData::load writes, so the subject should name
// what was looked for.
void require(bool condition, std::string_view problem, std::string_view subject = {}) {
    if (!condition)
        throw std::runtime_error(std::string(problem).append(subject));
}

float numberOf(const Value& value) {
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "a number is missing or absurd");
    return static_cast<float>(value.GetDouble());
}

// The fallback stands in only for a member that is not found; one of the wrong type still throws.
float numberOf(const Value& object, std::string_view name, float fallback) {
    const Value* member = json::find(object, name);
    return member ? numberOf(*member) : fallback;
}

std::string textOf(const Value& value) {
    require(value.IsString(), "a name is not a text");
    // The length is passed on so that a zero character inside the text does not cut it short.
    return {value.GetString(), value.GetStringLength()};
}

std::string textOf(const Value& object, std::string_view name) {
    const Value* member = json::find(object, name);
    return member ? textOf(*member) : std::string();
}

/// A list that is left out counts as empty.
std::span<const Value> itemsOf(const Value* list, std::size_t leastCount = 0) {
    // A null list passes whatever leastCount is, so only a caller that gives the address of a real
    // value can count on that many items.
    require(!list || (list->IsArray() && list->Size() >= leastCount), "a list is missing or too short");
    return list ? std::span(list->Begin(), list->Size()) : std::span<const Value>();
}

/// So does a table.
Value::ConstObject membersOf(const Value* table) {
    // Static because the returned object is a view that still refers to it after the call.
    static const Value kEmpty(rapidjson::kObjectType);
    require(!table || table->IsObject(), "a table is missing");
    return (table ? *table : kEmpty).GetObject();
}

// Turns a failed lookup into an error that carries the name, so that callers get a plain index.
std::size_t known(std::optional<std::size_t> index, std::string_view name) {
    require(index.has_value(), "there is no bone or slot named ", name);
    return *index;
}

rapidjson::Document readTree(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    require(bytes.has_value(), "a file is missing");
    rapidjson::Document tree = binary_tree::isBinary(*bytes) ? binary_tree::parse(*bytes) : json::parse(*bytes);
    // The callers look up members in the root, so it has to be an object.
    require(tree.IsObject(), "cannot parse ", path);
    return tree;
}

// Regions of all pages share one table of names, so when a name repeats, the last one read stays.
Regions readAtlas(const std::string& path, std::vector<std::string>& pageFiles) {
    const rapidjson::Document atlas = readTree(path);
    const std::filesystem::path folder = std::filesystem::path(files::fullPath(path)).parent_path();
    Regions regions;
    for (const Value& page : itemsOf(json::find(atlas, "pages"))) {
        const std::string file = textOf(page, "file");
        require(files::isAssetName(file) && files::exists(folder / file), "the atlas lacks its page ", file);
        for (const auto& region : membersOf(json::find(page, "regions"))) {
            // The four numbers are x, y, width and height: [10, 20, 64, 32] is a region 64 wide
            // and 32 high at (10, 20).
            const auto box = itemsOf(&region.value, 4);
            regions[textOf(region.name)] = {
                pageFiles.size(), {{numberOf(box[0]), numberOf(box[1])}, {numberOf(box[2]), numberOf(box[3])}}};
        }
        // Added only after the page's regions are read, because until then pageFiles.size() is the
        // index of this very page.
        pageFiles.push_back(folder / file);
    }
    return regions;
}

// Appends one number for each channel, whether or not the file gives it. The channel arithmetic in
// SkeletonData depends on that, and on calls that come in the order of the pose.
void readSetUp(const Value& item, std::span<const Channel> channels, SkeletonData& data) {
    for (const Channel& channel : channels)
        data.setUpPose.push_back(numberOf(item, channel.name, channel.fallback));
}

void readBonesAndSlots(const Value& root, SkeletonData& data) {
    for (const Value& bone : itemsOf(json::find(root, "bones"))) {
        std::optional<std::size_t> parent;
        // Only the bones read so far are searched, so a parent has to come earlier in the file.
        // That rules out cycles, and lets Pose::placeBones work in one pass.
        if (const std::string name = textOf(bone, "parent"); !name.empty())
            parent = known(data.findBone(name), name);
        data.bones.push_back({textOf(bone, "name"), parent});
        readSetUp(bone, kBoneChannels, data);
    }
    // A missing list counts as empty, so a file without bones gets as far as this check.
    require(!data.bones.empty(), "it has no bones");

    // Slots wait until the numbers of the last bone are in, since firstChannelOfSlot counts from
    // there. With 3 bones, slot 1 starts at 3 * 5 + 1 * 4 = 19.
    for (const Value& slot : itemsOf(json::find(root, "slots"))) {
        const std::string bone = textOf(slot, "bone");
        data.slots.push_back({textOf(slot, "name"), known(data.findBone(bone), bone), textOf(slot, "attachment")});
        readSetUp(slot, kSlotChannels, data);
    }
}

SkeletonData::Attachment readAttachment(const Value& item, const Regions& regions) {
    const Size size{numberOf(item, "width", 0), numberOf(item, "height", 0)};
    // The box is centred on the attachment's own origin, so one of 40 by 20 starts at (-20, -10)
    // and turns about its middle.
    SkeletonData::Attachment attachment{Affine::compose({numberOf(item, "x", 0), numberOf(item, "y", 0)},
                                                        numberOf(item, "rotation", 0),
                                                        {numberOf(item, "scale_x", 1), numberOf(item, "scale_y", 1)}),
                                        {-size.centre(), size}};
    // An attachment without a region still has its placement and box: it counts in Pose::bounds
    // but is not drawn.
    if (const std::string name = textOf(item, "region"); !name.empty()) {
        require(regions.contains(name), "the atlas lacks the region ", name);
        attachment.region = regions.at(name);
    }
    return attachment;
}

SkeletonData::Skin readSkin(const Value& table, const SkeletonData& data, const Regions& regions) {
    SkeletonData::Skin skin;
    for (const auto& slot : membersOf(&table)) {
        const std::string name = textOf(slot.name);
        // Skins are keyed by the index of the slot, so the slots must have been read by now. A
        // slot that appears twice adds to the same table.
        auto& attachments = skin[known(data.findSlot(name), name)];
        for (const auto& attachment : membersOf(&slot.value))
            attachments[textOf(attachment.name)] = readAttachment(attachment.value, regions);
    }
    return skin;
}

// A key is a time, a value and perhaps an ease: [0.5, 90, "step"] sets 90 at half a second. An
// ease that is not a text must be a list of four numbers, the x and y of two control points. With
// two fields the key keeps its default ease. The caller makes sure of the first two.
Timeline::Key readNumberKey(std::span<const Value> fields) {
    Timeline::Key key{numberOf(fields[0]), numberOf(fields[1])};
    if (fields.size() == 2)
        return key;
    if (fields[2].IsString()) {
        require(textOf(fields[2]) == "step", "a key has an unknown ease");
        key.ease = Timeline::Ease::Step;
        return key;
    }
    const auto curve = itemsOf(&fields[2], 4);
    key.ease = Timeline::Ease::Curve;
    key.control1 = {numberOf(curve[0]), numberOf(curve[1])};
    key.control2 = {numberOf(curve[2]), numberOf(curve[3])};
    return key;
}

// The name may be empty, which in an attachment timeline clears the slot.
NamedKey readNamedKey(std::span<const Value> fields) {
    return {numberOf(fields[0]), textOf(fields[1])};
}

// Each key must have at least two fields, so readKey can use those without a check. lastTime only
// ever rises, so one variable handed to each list of an animation ends up with its latest key.
template <class Key>
std::vector<Key> readKeys(const Value* list, Key (*readKey)(std::span<const Value>), float& lastTime) {
    std::vector<Key> keys;
    for (const Value& key : itemsOf(list)) {
        keys.push_back(readKey(itemsOf(&key, 2)));
        lastTime = std::max(lastTime, keys.back().time);
    }
    // Track::collectEvents stops at the first key that lies ahead, so it needs them in order of
    // time. The sort is stable, so keys at the same time stay in the order of the file.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

Animation readAnimation(std::string name, const Value& table, const SkeletonData& data) {
    Animation animation{std::move(name)};
    float lastTime = 0;
    const auto readTimelines = [&](const Value& keyed, std::span<const Channel> channels, std::size_t first) {
        // A channel without keys gets no timeline, so the animation leaves that number to lower
        // tracks or to a value set by hand.
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (auto keys = readKeys(json::find(keyed, channels[i].name), readNumberKey, lastTime); !keys.empty())
                animation.timelines.push_back({first + i, std::move(keys)});
    };

    for (const auto& keyed : membersOf(json::find(table, "bones"))) {
        const std::string bone = textOf(keyed.name);
        readTimelines(keyed.value, kBoneChannels, SkeletonData::firstChannelOfBone(known(data.findBone(bone), bone)));
    }
    for (const auto& keyed : membersOf(json::find(table, "slots"))) {
        const std::string slotName = textOf(keyed.name);
        const std::size_t slot = known(data.findSlot(slotName), slotName);
        readTimelines(keyed.value, kSlotChannels, data.firstChannelOfSlot(slot));
        if (const Value* keys = json::find(keyed.value, "attachment"))
            animation.attachments.push_back({slot, readKeys(keys, readNamedKey, lastTime)});
    }
    animation.events = readKeys(json::find(table, "events"), readNamedKey, lastTime);

    // This has to follow the reading of all keys, which raises lastTime. With the last key at 1.2
    // and no duration given, the animation lasts 1.2 seconds; a negative duration becomes 0.
    animation.duration = std::max(numberOf(table, "duration", lastTime), 0.f);
    // Playback stops at the duration, so a later event would not be reached. In an animation of 1
    // second, an event at 1.5 moves to 1. The order of the keys survives this.
    for (NamedKey& event : animation.events)
        event.time = std::min(event.time, animation.duration);
    return animation;
}

} // namespace

SkeletonData readSkeleton(const std::string& skeletonPath, const std::string& atlasPath) {
    const rapidjson::Document root = readTree(skeletonPath);
    std::vector<std::string> pageFiles;
    const Regions regions = readAtlas(atlasPath, pageFiles);

    SkeletonData data;
    readBonesAndSlots(root, data);
    for (const auto& skin : membersOf(json::find(root, "skins")))
        data.skins[textOf(skin.name)] = readSkin(skin.value, data, regions);
    // The name is stored twice: as the key for lookups, and in the animation itself, where
    // SkeletonNode::getAnimationName reads it.
    for (const auto& animation : membersOf(json::find(root, "animations")))
        data.animations[textOf(animation.name)] = readAnimation(textOf(animation.name), animation.value, data);
    // The pages keep the order of pageFiles, which is what the page index of each region counts
    // in.
    for (const std::string& file : pageFiles)
        data.pages.push_back(TextureCache::getInstance().get(file));
    return data;
}

} // namespace engine
