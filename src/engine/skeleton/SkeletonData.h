#pragma once

#include "engine/core/Affine.h"
#include "engine/skeleton/Animation.h"

#include <map>
#include <memory>
#include <optional>

namespace engine {

class Texture;

/// What all figures of one skeleton share. docs/assets.md describes the files.
struct SkeletonData {
    /// A pose is one list of numbers: these for each bone in turn, then those for each slot.
    enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kChannelsPerBone };
    enum SlotChannel { kTintRed, kTintGreen, kTintBlue, kTintAlpha, kChannelsPerSlot };

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
    };

    struct Region {
        std::size_t page = 0;
        /// In pixels from the top left of the page.
        Rect pixels;
    };

    struct Attachment {
        /// From the attachment's space to its bone's.
        Affine placement;
        Rect box;
        std::optional<Region> region;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string setUpAttachment;
    };

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    /// The attachments of each slot that has any in this skin.
    using Skin = std::map<std::size_t, ByName<Attachment>>;

    /// Reads the JSON or the binary form. A missing or broken file gives null and one line in the log.
    static std::shared_ptr<const SkeletonData> load(const std::string& skeletonPath, const std::string& atlasPath);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    /// Looks in `skin`, which may be null, and then in the default skin.
    const Attachment* findAttachment(const Skin* skin, std::size_t slot, std::string_view name) const;

    static std::size_t firstChannelOfBone(std::size_t bone) { return bone * kChannelsPerBone; }
    std::size_t firstChannelOfSlot(std::size_t slot) const {
        return firstChannelOfBone(bones.size()) + slot * kChannelsPerSlot;
    }
    bool isRotation(std::size_t channel) const {
        return channel < firstChannelOfSlot(0) && channel % kChannelsPerBone == kRotation;
    }

    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Slot> slots;
    std::vector<float> setUpPose;
    ByName<Skin> skins;
    ByName<Animation> animations;
    std::vector<std::shared_ptr<Texture>> pages;
};

} // namespace engine
