/*
 * Plays animations on a figure, answers questions about its pose and draws it. A change to a track
 * sets a flag, and the next update advances the tracks over the one shared pose, clears the flag
 * and then reports the events that were collected. Until that update, draw applies the tracks to a
 * copy of the pose, while bounds and bone queries go on reading the real one. Lookups that fail
 * leave the figure as it is.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/render/Renderer.h"
#include "engine/skeleton/Track.h"

namespace engine {

namespace {

// Draws the slots in list order, so later ones cover earlier ones.
void drawPose(const Pose& pose, Renderer& renderer, const DrawState& state) {
    const SkeletonData& data = pose.data();
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        const SkeletonData::Attachment* attachment = pose.attachment(slot);
        if (!attachment || !attachment->region)
            continue;
        const std::shared_ptr<Texture>& page = data.pages[attachment->region->page];
        // A page without a texture and a slot faded to zero alpha draw nothing. The product takes
        // the box from the attachment's space to the skeleton's, and then applies the node's
        // transform.
        if (const Color4 color = pose.slotColor(slot); page && color.a > 0)
            renderer.drawPicture(state.transform * pose.attachmentTransform(slot), attachment->box, page,
                                 attachment->region->pixels, state.color * color);
    }
}

} // namespace

// All that setData replaces in one go. The pose is built from the data and keeps a pointer to it,
// so data has to be declared first.
struct SkeletonNode::Figure {
    explicit Figure(std::shared_ptr<const SkeletonData> skeleton) : data(std::move(skeleton)), pose(*data) {}

    /// Made on first use, and then given an animation at once.
    Track& trackToChange(int index) {
        // Makes draw show the change on a copy until the next update.
        awaitsUpdate = true;
        // A track that exists already keeps what it plays and has queued; the mixes are used only
        // to make a new one.
        return tracks.try_emplace(index, mixes).first->second;
    }

    // An index without a track gives a default entry and makes no track.
    Track::Entry playing(int index) const {
        const auto found = tracks.find(index);
        return found == tracks.end() ? Track::Entry{} : found->second.current();
    }

    // For the bone at index 2 this is 2 * 5 + 2 = 12.
    std::optional<std::size_t> rotationChannel(std::string_view bone) const {
        const std::optional<std::size_t> index = data->findBone(bone);
        return index ? std::optional(SkeletonData::firstChannelOfBone(*index) + SkeletonData::kRotation) : std::nullopt;
    }

    std::shared_ptr<const SkeletonData> data;
    Pose pose;
    Mixes mixes;
    std::map<int, Track> tracks;
    /// Whether a track has changed since the pose was last written.
    bool awaitsUpdate = false;
};

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) {
    setData(std::move(data));
}

// Defined here because the unique_ptr needs the complete Figure to delete it, and the header only
// declares that type.
SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::setData(std::shared_ptr<const SkeletonData> data) {
    // Null data becomes an empty skeleton, so the other methods can use the figure and its data
    // without a check. Tracks, mixes and rotations set by hand go with the old figure, while the
    // event listener stays.
    _figure = std::make_unique<Figure>(data ? std::move(data) : std::make_shared<const SkeletonData>());
    _skinName.clear();
    scheduleUpdate();
}

const std::shared_ptr<const SkeletonData>& SkeletonNode::getData() const {
    return _figure->data;
}

void SkeletonNode::update(float seconds) {
    Track::Events events;
    // The map runs in ascending order of index, so a higher track writes last and wins. Negative
    // time counts as zero.
    for (auto& [index, track] : _figure->tracks)
        track.advance(std::max(0.f, seconds), _figure->pose, events);
    _figure->awaitsUpdate = false;

    // The names belong to the data, which the listener is free to replace.
    const std::shared_ptr<const SkeletonData> held = events.empty() ? nullptr : _figure->data;
    // The listener runs after the last track has advanced, so it sees the finished pose. The list
    // is local, so the listener may also change tracks during the loop.
    for (const std::string* name : events)
        _eventListener(*name);
}

Rect SkeletonNode::getBoundingBox() const {
    return _figure->pose.bounds(getNodeToParent());
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    // The lookup comes first, so an unknown name makes no track. Each track thus gets an animation
    // as soon as it is made, which Track::advance relies on.
    if (const Animation* animation = getData()->findAnimation(name))
        _figure->trackToChange(track).play({animation, loop}, _figure->pose);
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
    if (const Animation* animation = getData()->findAnimation(name))
        _figure->trackToChange(track).enqueue({animation, loop}, _figure->pose);
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
    const Animation* first = getData()->findAnimation(from);
    const Animation* second = getData()->findAnimation(to);
    // The pair is ordered: a mix from one animation to another does not apply to the way back.
    if (first && second)
        _figure->mixes[{first, second}] = seconds;
}

std::string SkeletonNode::getAnimationName(int track) const {
    const Animation* animation = _figure->playing(track).animation;
    return animation ? animation->name : std::string();
}

bool SkeletonNode::isLooping(int track) const {
    return _figure->playing(track).loops;
}

void SkeletonNode::setSkin(std::string_view name) {
    // An unknown skin changes neither the name nor the pose, which keeps the two in step.
    if (const SkeletonData::Skin* skin = getData()->findSkin(name)) {
        _skinName = name;
        _figure->pose.setSkin(skin);
    }
}

void SkeletonNode::setAttachment(std::string_view slot, std::string_view attachment) {
    // The pose would take an empty name as an order to clear the slot, so it is stopped here.
    if (const std::optional<std::size_t> index = getData()->findSlot(slot); index && !attachment.empty())
        _figure->pose.setAttachment(*index, attachment);
}

std::string SkeletonNode::getAttachmentName(std::string_view slot) const {
    const std::optional<std::size_t> index = getData()->findSlot(slot);
    return index ? _figure->pose.attachmentName(*index) : std::string();
}

void SkeletonNode::setBoneRotation(std::string_view bone, float degrees) {
    // There is no need to set awaitsUpdate: draw starts from this pose with or without a copy.
    if (const std::optional<std::size_t> channel = _figure->rotationChannel(bone))
        _figure->pose.set(*channel, degrees);
}

float SkeletonNode::getBoneRotation(std::string_view bone) const {
    const std::optional<std::size_t> channel = _figure->rotationChannel(bone);
    return channel ? _figure->pose.get(*channel) : 0;
}

Vec2 SkeletonNode::getBonePosition(std::string_view bone) const {
    const std::optional<std::size_t> index = getData()->findBone(bone);
    return index ? _figure->pose.boneTransform(*index).origin : Vec2{};
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state) {
    if (!_figure->awaitsUpdate)
        return drawPose(_figure->pose, renderer, state);

    // A new animation shows from its first frame, on a copy, so that drawing never changes what the game measures.
    Pose preview = _figure->pose;
    // The same order as in update, so tracks override each other alike. Applying a track neither
    // moves its time nor collects events.
    for (const auto& [index, track] : _figure->tracks)
        track.apply(preview);
    drawPose(preview, renderer, state);
}

} // namespace engine
