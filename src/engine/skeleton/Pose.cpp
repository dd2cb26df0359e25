/*
 * Keeps the numbers of one figure and works out transforms, colours and bounds from them. Writing
 * a number only marks the bone transforms as stale, and the next query that needs one places them
 * all, so a run of writes costs one pass. What a slot shows is kept as a name beside the
 * attachment it resolves to, so that a change of skin can look the same names up again.
 */
#include "engine/skeleton/Pose.h"

#include "engine/core/RectMath.h"

#include <utility>

namespace engine {

Pose::Pose(const SkeletonData& data) : _data(&data), _numbers(data.setUpPose), _bones(data.bones.size()) {
    for (const SkeletonData::Slot& slot : data.slots)
        _shown.push_back({slot.setUpAttachment});
    // Resolves the names just stored; with no skin they come from the default one.
    setSkin(nullptr);
}

void Pose::setSkin(const SkeletonData::Skin* skin) {
    _skin = skin;
    // A name that neither skin has stays with a null attachment, so a later skin can bring it
    // back.
    for (std::size_t slot = 0; slot < _shown.size(); ++slot)
        _shown[slot].attachment = _data->findAttachment(skin, slot, _shown[slot].name);
}

void Pose::setAttachment(std::size_t slot, std::string_view name) {
    if (name == _shown[slot].name)
        return;
    // An unknown name leaves the slot untouched, while an empty one needs no match and clears it.
    if (const auto* found = _data->findAttachment(_skin, slot, name); found || name.empty())
        _shown[slot] = {std::string(name), found};
}

Color4 Pose::slotColor(std::size_t slot) const {
    const float* numbers = &_numbers[_data->firstChannelOfSlot(slot)];
    return Color4F{numbers[SkeletonData::kTintRed], numbers[SkeletonData::kTintGreen], numbers[SkeletonData::kTintBlue],
                   numbers[SkeletonData::kTintAlpha]}
        .toBytes();
}

const Affine& Pose::boneTransform(std::size_t bone) const {
    if (std::exchange(_bonesAreStale, false))
        placeBones();
    return _bones[bone];
}

Affine Pose::attachmentTransform(std::size_t slot) const {
    return boneTransform(_data->slots[slot].bone) * attachment(slot)->placement;
}

Rect Pose::bounds(const Affine& transform) const {
    std::optional<Rect> whole;
    for (std::size_t slot = 0; slot < _shown.size(); ++slot) {
        // This must come before attachmentTransform, which dereferences the attachment.
        if (!attachment(slot) || attachment(slot)->box.size == Size{})
            continue;
        const Rect part = (transform * attachmentTransform(slot)).bounds(attachment(slot)->box);
        whole = whole ? enclosing(*whole, part) : part;
    }
    // With nothing to enclose, the result is an empty box at the transformed origin of the
    // skeleton.
    return whole.value_or(Rect{transform.origin, {}});
}

void Pose::placeBones() const {
    // Parents stand before their children, so one forward pass finds each parent already placed.
    for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
        const float* numbers = &_numbers[SkeletonData::firstChannelOfBone(bone)];
        const Affine local =
            Affine::compose({numbers[SkeletonData::kX], numbers[SkeletonData::kY]}, numbers[SkeletonData::kRotation],
                            {numbers[SkeletonData::kScaleX], numbers[SkeletonData::kScaleY]});
        const std::optional<std::size_t> parent = _data->bones[bone].parent;
        _bones[bone] = parent ? _bones[*parent] * local : local;
    }
}

} // namespace engine
