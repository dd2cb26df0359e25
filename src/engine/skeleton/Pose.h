#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// How one figure stands: the numbers of its bones and slots, its skin, and what each slot shows.
class Pose {
public:
    /// The set-up pose. The data must outlast it.
    explicit Pose(const SkeletonData& data);

    const SkeletonData& data() const { return *_data; }

    float get(std::size_t channel) const { return _numbers[channel]; }
    void set(std::size_t channel, float value) {
        _numbers[channel] = value;
        _bonesAreStale = true;
    }

    void setSkin(const SkeletonData::Skin* skin);
    /// Does nothing when neither the skin nor the default skin has the attachment. An empty name shows none.
    void setAttachment(std::size_t slot, std::string_view name);
    const std::string& attachmentName(std::size_t slot) const { return _shown[slot].name; }
    const SkeletonData::Attachment* attachment(std::size_t slot) const { return _shown[slot].attachment; }
    Color4 slotColor(std::size_t slot) const;

    /// From the bone's space to the skeleton's.
    const Affine& boneTransform(std::size_t bone) const;
    /// The same for the attachment of a slot that shows one.
    Affine attachmentTransform(std::size_t slot) const;

    /// The upright box round every attachment that has a size, after `transform`.
    Rect bounds(const Affine& transform) const;

private:
    struct Shown {
        std::string name;
        const SkeletonData::Attachment* attachment = nullptr;
    };

    void placeBones() const;

    const SkeletonData* _data;
    std::vector<float> _numbers;
    const SkeletonData::Skin* _skin = nullptr;
    std::vector<Shown> _shown;

    mutable std::vector<Affine> _bones;
    mutable bool _bonesAreStale = true;
};

} // namespace engine
