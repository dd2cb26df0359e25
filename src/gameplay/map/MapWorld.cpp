/*
 * Turns a wall's records into scene objects and back, and chooses which of them stay in the world
 * node. The objects live in three culled lists, each with an active and a parked part. Culling
 * moves the view's surroundings between the two, while saving reads both, so a rock that is out of
 * view is still written. The summit has to be made after the rocks and props, because it measures
 * them for the paint and clears away props in its way.
 */
#include "gameplay/map/MapWorld.h"

#include "game_state/GameConfig.h"
#include "gameplay/map/ObjectGameplayBot.h"
#include "gameplay/map/ObjectGameplayTop.h"
#include "gameplay/objects/Metre.h"
#include "toolkit/core/NodeActions.h"

#include <algorithm>

using namespace engine;

namespace {

/// How far below the summit its pictures are readied: a few grabs before it comes into view.
constexpr float kSummitWarningMetres = 20;

// The props lie in between, at 0 and 1.
constexpr int kPaintZ = -1;
constexpr int kSummitZ = 0;
constexpr int kGroundZ = 1;
// Above the ground and both layers of props, and below the climber's `kPlayerZ` of 10.
constexpr int kRockZ = 2;

/// What is kept in the world node, in screens. It must hold the view through a whole camera move.
constexpr Size kCullingWindow{2, 1.5f};

// The reverse of `createNewRockFromConfig`. The size is the width as scaled, which is what
// `prepare` is given when the rock is built again.
MapRock recordOf(const ObjectGameplayRock& rock) {
    return {.position_x = rock.getPosition().x,
            .position_y = rock.getPosition().y,
            .size = rock.getContentSize().width * rock.getScale(),
            .rock_type = rock.getRockType(),
            .rock_gem = rock.getRockGemIndex(),
            .rock_final = rock.getRockFinal(),
            .rock_checkpoint = rock.getRockCheckpoint(),
            .rock_broken = rock.getRockBroken(),
            .rock_path = rock.getRockPath(),
            .rock_distance = rock.getRockDistance()};
}

// Relies on the prop having a texture: `createNewPropFromConfig` takes one without a texture off
// the list again.
MapProp recordOf(const ObjectGameplayProp& prop) {
    return {.position_x = prop.getPosition().x,
            .position_y = prop.getPosition().y,
            .size = prop.getContentSize().width * prop.getScale(),
            .texture = prop.getTexture()->name(),
            .col_i = prop.getObjectBaseCollisionIndex(),
            .color_r = prop.getColor().r,
            .color_g = prop.getColor().g,
            .color_b = prop.getColor().b};
}

// The overload of `recordOf` for T decides the type of the records. Parked objects count too, or a
// save in the middle of a climb would lose whatever is out of view.
template <class T>
auto recordsOf(const CulledList<T>& objects) {
    std::vector<decltype(recordOf(std::declval<T>()))> records;
    for (const auto* list : {&objects.active(), &objects.parked()})
        for (const T* object : *list)
            records.push_back(recordOf(*object));
    return records;
}

// Clamped first, because a plain cast to eight bits wraps round: 300 would turn into 44.
Color3 tintOf(const MapProp& prop) {
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    return {channel(prop.color_r), channel(prop.color_g), channel(prop.color_b)};
}

} // namespace

MapWorld::MapWorld(Node* worldNode, const Wall& whichWall)
    : wall(whichWall), rocks(worldNode), props(worldNode), others(worldNode) {}

ObjectGameplayRock* MapWorld::createNewRockFromConfig(const MapRock& record, int index) {
    ObjectGameplayRock* rock = rocks.add(kRockZ);
    rock->prepare(record.size, static_cast<char>(record.rock_type), wall.cave);
    rock->setPosition(record.position_x, record.position_y);
    // A gem that was taken in an earlier run is still set up as a gem, but as a taken one, so it
    // is not offered afresh.
    if (record.rock_gem > 0)
        rock->setAsGem(record.rock_gem == ObjectGameplayRock::kGemTaken);
    if (record.rock_broken)
        rock->setAsBroken();
    if (record.rock_checkpoint)
        rock->setAsCheckpoint(record.rock_distance, /*animate=*/false);
    rock->setRockFinal(record.rock_final != 0);
    rock->setRockPath(record.rock_path);
    rock->setRockDistance(record.rock_distance);
    rock->setRockFirst(index == 0);
    return rock;
}

ObjectGameplayProp* MapWorld::createNewPropFromConfig(const MapProp& record) {
    ObjectGameplayProp* prop = props.add(record.col_i);
    prop->prepare(record.texture, record.size, tintOf(record), record.col_i);
    prop->setPosition(record.position_x, record.position_y);
    // Whether the picture exists shows only after `prepare`, when the prop is already listed. It
    // is the last active one, so a removal that starts at the last index meets no other prop.
    if (prop->getTexture())
        return prop;
    props.removeIf([](const Node*) { return true; }, props.active().size() - 1);
    return nullptr;
}

ObjectGameplayTop* MapWorld::createNewTopRelative(const ObjectGameplayRock* finalRock) {
    auto* summit = others.add<ObjectGameplayTop>(kSummitZ);
    summit->prepare(themePicture(wall.skin, wall.cave, "top.png"), ObjectGameplayTop::kMetresWide * metre(), wall.skin,
                    wall.cave);
    summit->setAnchorPoint(ObjectGameplayTop::kFinalRockAnchor);
    summit->setPosition(finalRock->getPosition());

    // Valid only now that width, anchor and position are set. The anchor, not the picture's
    // centre, lies on the final rock.
    const Rect box = summit->getBoundingBox();
    paintWallBelow(box, measureWall(finalRock->getPosition()));
    // Height alone decides, however far to the side the prop is. With the summit's lower edge at
    // 5000, a prop that reaches 5001 goes and one that ends at 5000 stays. The paint was measured
    // before this, with these props included.
    props.removeIf([&](const Node* prop) { return prop->getBoundingBox().maxY() > box.minY(); });
    return summit;
}

float MapWorld::measureWall(Vec2 finalRock) const {
    // The paint is centred on the summit, not on the rocks. Starting the right edge at the wall's height (y, on
    // purpose) leaves a margin far greater than the path ever strays.
    float left = finalRock.x;
    float right = finalRock.y;
    const auto include = [&](const auto& objects) {
        for (const Node* object : objects) {
            left = std::min(left, object->getPosition().x);
            right = std::max(right, object->getPosition().x);
        }
    };
    // Parked objects are not measured, so call this while the wall is still whole. For a final
    // rock at (300, 9000), rocks between x 100 and 500 and a screen 1000 wide, the result is 9000
    // - 100 + 1000 = 9900.
    include(rocks.active());
    include(props.active());
    return right - left + brv::getDeviceSize().width;
}

void MapWorld::paintWallBelow(const Rect& summit, float width) {
    /// Pixels, so that no seam opens under the summit.
    constexpr float kOverlap = 1;

    ObjectGameplayBase* paint = others.add(kPaintZ);
    // Hung by its top edge, the paint reaches one screen below the world's zero. With the summit's
    // edge at 5000 and a screen 800 high, it is 5800 high and runs from 5001 down to -799.
    paint->setTextureRect({{}, {width, brv::getDeviceSize().height + summit.minY()}});
    paint->setAnchorPoint({0.5f, 1});
    paint->setPosition(summit.midX(), summit.minY() + kOverlap);
    paint->setColor(GameConfig::getColorForMountainBackground(wall.cave));
}

ObjectGameplayBot* MapWorld::createNewBotRelative(const ObjectGameplayRock* startRock) {
    auto* ground = others.add<ObjectGameplayBot>(kGroundZ);
    ground->prepare(themePicture(wall.skin, wall.cave, "ground.png"), ObjectGameplayBot::kMetresWide * metre(),
                    wall.skin, wall.cave);
    // The anchor's y of 1.245 lies above the picture, so the ground's top edge ends up below the
    // start rock: by 98 pixels for a picture 400 high.
    ground->setAnchorPoint(ObjectGameplayBot::kStartRockAnchor);
    ground->setPosition(startRock->getPosition());
    return ground;
}

void MapWorld::build(const MapContent& content) {
    for (const MapProp& prop : content.props)
        createNewPropFromConfig(prop);
    // The order of the records matters here, as the one at index 0 becomes the first rock.
    for (int index = 0; const MapRock& rock : content.rocks)
        createNewRockFromConfig(rock, index++);
    // Making a summit changes `others` and `props` but not `rocks`, so this loop may run over the
    // live list.
    for (const ObjectGameplayRock* rock : rocks.active())
        if (rock->getRockFinal())
            createNewTopRelative(rock);
}

MapContent MapWorld::content() const {
    return {recordsOf(rocks), recordsOf(props)};
}

void MapWorld::cullAround(Vec2 centre) {
    const Size screen = brv::getDeviceSize();
    const Size size{kCullingWindow.width * screen.width, kCullingWindow.height * screen.height};
    // On a screen of 1000 by 800 the window is 2000 by 1200; round a centre at y 3000 it spans
    // 2400 to 3600.
    const Rect window{centre - size.centre(), size};

    // A later run may start one checkpoint further down, so that much of the wall has to stay.
    const float floor = window.minY() - kCheckpointInterval * metre();
    rocks.cull(window, floor);
    props.cull(window, floor);
    // The summit, the paint and the ground get no allowance below the window, unlike rocks and
    // props.
    others.cull(window, window.minY());

    // On a wall of 100 metres this holds once the centre is above 80, and then again at each
    // culling up there.
    if (centre.y > (static_cast<float>(wall.height) - kSummitWarningMetres) * metre())
        expectSummit();
}

// Searches the parked list too, since the summit may still be outside the window at this point.
void MapWorld::expectSummit() const {
    // A frame that stalls on the summit's large pictures would spoil one of the last grabs.
    for (const auto* list : {&others.active(), &others.parked()})
        for (ObjectGameplayBase* object : *list)
            if (dynamic_cast<ObjectGameplayTop*>(object))
                brv::runRecursiveCallback(object, [](Node* piece) {
                    // A cave's summit also carries nodes that are not sprites, such as the
                    // clipping node round its beams; the cast passes over them.
                    if (const auto* sprite = dynamic_cast<Sprite*>(piece))
                        sprite->expectOnScreen();
                });
}

void MapWorld::bringBackAll() {
    rocks.bringBackAll();
    props.bringBackAll();
    others.bringBackAll();
}

void MapWorld::releaseParked() {
    rocks.releaseParked();
    props.releaseParked();
    others.releaseParked();
}
