#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// An animated figure, with its root at the node's position. It plays while the node is running and not paused.
/// Any animation, skin, slot, attachment or bone that the skeleton lacks is ignored.
class SkeletonNode : public Node {
public:
    /// Without data the skeleton is empty.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data = nullptr);
    ~SkeletonNode() override;

    /// Starts afresh, in the set-up pose.
    void setData(std::shared_ptr<const SkeletonData> data);
    /// Never null.
    const std::shared_ptr<const SkeletonData>& getData() const;

    /// Moves the animations on, poses the figure, then tells the listener of the events that were passed.
    void update(float seconds) override;
    /// Round the figure as the last update posed it.
    Rect getBoundingBox() const override;

    /// Replaces what the track plays and has queued. Higher tracks override lower ones.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Plays once the track's last animation is over, or has finished a pass of its loop.
    void addAnimation(int track, std::string_view name, bool loop);
    /// Cross-fades for `seconds` whenever `to` follows `from` on a track.
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// What the track plays, or holds the end of; empty when there is nothing.
    std::string getAnimationName(int track = 0) const;
    bool isLooping(int track = 0) const;

    void setEventListener(Callback<const std::string&> listener) { _eventListener = std::move(listener); }

    void setSkin(std::string_view name);
    const std::string& getSkinName() const { return _skinName; }
    /// Looks in the skin, then in the default skin. An empty name, like any unknown one, leaves the slot as it is.
    void setAttachment(std::string_view slot, std::string_view attachment);
    std::string getAttachmentName(std::string_view slot) const;

    /// Degrees, counter-clockwise. It shows at once, and lasts unless an animation keys the bone's rotation.
    void setBoneRotation(std::string_view bone, float degrees);
    float getBoneRotation(std::string_view bone) const;
    /// In this node's own space; the origin when there is no such bone.
    Vec2 getBonePosition(std::string_view bone) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Figure;

    std::unique_ptr<Figure> _figure;
    std::string _skinName;
    Callback<const std::string&> _eventListener;
};

} // namespace engine
