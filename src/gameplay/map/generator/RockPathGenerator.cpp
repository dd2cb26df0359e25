/*
 * Grows the wall rock by rock. `climb` extends the main path, and every new rock grows its side
 * branches and props before the next main rock is placed. A branch rock is made by the same method
 * as a main one, so branches can branch again. A side rock must fit into what is there, while the
 * main path clears its way through side rocks and props, so it can advance even where a branch
 * already lies.
 */
#include "gameplay/map/generator/RockPathGenerator.h"

#include "engine/core/Random.h"
#include "gameplay/map/generator/Neighbourhood.h"
#include "gameplay/map/generator/PropPlacer.h"
#include "gameplay/map/generator/RockRules.h"
#include "toolkit/core/Chance.h"

#include <array>

using namespace engine;

namespace {

// Metres.
constexpr std::array kRockWidths{0.4f, 0.5f, 0.6f};
// Widths therefore run from 0.35 to 0.65 m.
constexpr float kWidthSpread = 0.05f;
/// The free square that a rock needs, in its own widths.
constexpr float kClearance = 1.2f;
constexpr int kSideRockAttempts = 11;

constexpr double kMainGemChance = 0.05;
constexpr double kSideGemChance = 0.1;
constexpr double kBrokenChance = 0.3;
constexpr double kPropChance = 0.75;
/// That a rock gets no further branch, or no further prop, after each one.
constexpr double kEnoughChance = 0.15;

float drawWidth() {
    const float spread = random::real(-kWidthSpread, kWidthSpread);
    return (random::pick(kRockWidths) + spread) * metre();
}

bool isOnMainPath(const ObjectGameplayRock* rock) {
    return rock->getRockPath() == kMainPath;
}

/// The props of the lower layer are only markings on the wall.
bool standsOut(const ObjectGameplayProp* prop) {
    return prop->getObjectBaseCollisionIndex() > 0;
}

} // namespace

RockPathGenerator::RockPathGenerator(MapWorld& world, Vec2 origin, int mountainIndex)
    : _world(world), _origin(origin), _mountainIndex(mountainIndex) {}

// The result is not null, because a main rock is retried until it finds a place. The first rock is
// made before the goal is tested, so a call adds at least one even if `from` is already high
// enough.
ObjectGameplayRock* RockPathGenerator::climb(const ObjectGameplayRock* from, int metres) {
    ObjectGameplayRock* rock = createNewRockRelative(from, kMainPath);
    while (!rock->getRockFinal() && rock->getRockDistance() < metres)
        rock = createNewRockRelative(rock, kMainPath);
    return rock;
}

// The attempt limit holds for side rocks alone. The recursion through `growBranches` creates only
// side rocks, which remove nothing, so the anchors further up the call chain are not cleared away.
ObjectGameplayRock* RockPathGenerator::createNewRockRelative(const ObjectGameplayRock* anchor, int path) {
    for (int attempt = 0; path == kMainPath || attempt < kSideRockAttempts; ++attempt) {
        const Vec2 position = drawPosition(anchor, path);
        const float width = drawWidth();
        if (!claimSpace(position, width, path))
            continue;

        // Counted after `claimSpace`, which may have removed rocks.
        const auto index = static_cast<int>(_world.rocks.active().size());
        ObjectGameplayRock* rock = _world.createNewRockFromConfig(drawRecord(position, width, path), index);
        growBranches(rock);
        scatterProps(rock);
        return rock;
    }
    return nullptr;
}

Vec2 RockPathGenerator::drawPosition(const ObjectGameplayRock* anchor, int path) const {
    if (!anchor)
        return _origin;
    const Directions directions = directionsFrom(anchor->getRockDistance(), path, _world.wall.height);
    const auto degrees = static_cast<float>(random::integer(directions.from, directions.to));
    // The distance is fixed at one stride and only the angle varies, which keeps neighbours on a
    // path within the climber's span.
    return anchor->getPosition() + kStride * metre() * Vec2::fromAngle(degrees);
}

bool RockPathGenerator::claimSpace(Vec2 position, float width, int path) {
    // A rock 0.5 m wide needs a free square of 0.6 m.
    const Neighbourhood space(position, kClearance * width);
    if (path != kMainPath)
        return !space.holds(_world.rocks, Neighbourhood::any) && !space.holds(_world.props, standsOut);

    // Tested before anything is cleared, so a rejected position costs the wall no side rocks or
    // props.
    if (space.holds(_world.rocks, isOnMainPath))
        return false;
    space.clear(_world.rocks, Neighbourhood::any);
    space.clear(_world.props, standsOut);
    return true;
}

MapRock RockPathGenerator::drawRecord(Vec2 position, float width, int path) const {
    const bool main = path == kMainPath;
    MapRock record{.position_x = position.x, .position_y = position.y, .size = width, .rock_path = path};
    record.rock_gem = brv::chance(main ? kMainGemChance : kSideGemChance);
    // Main rocks are not broken, which keeps the main path holdable, and neither are rocks with a
    // gem. A side rock is broken with a probability of 0.9 * 0.3 = 0.27.
    record.rock_broken = !main && !record.rock_gem && brv::chance(kBrokenChance);
    record.rock_type = random::integer(0, kRockTypes - 1);
    // Cut down to whole metres: 12.9 m counts as 12.
    record.rock_distance = static_cast<int>(position.y / metre());
    record.rock_final = main && record.rock_distance >= _world.wall.height;
    return record;
}

void RockPathGenerator::growBranches(const ObjectGameplayRock* rock) {
    if (!mayBranchAt(rock->getRockDistance(), _world.wall.height))
        return;
    const auto rocksSoFar = static_cast<int>(_world.rocks.active().size());
    // Fixed before the loop, so the rocks of the first branch do not raise the odds of the next.
    const double chance = branchChance(rock->getRockPath(), rocksSoFar, _mountainIndex);
    while (brv::chance(chance)) {
        // A null result needs no handling: it means that this branch found no room.
        createNewRockRelative(rock, kSideBranch);
        if (brv::chance(kEnoughChance))
            break;
    }
}

// A further try follows with a probability of 0.85 * 0.75, or about 0.64, which makes roughly two
// tries per rock on average.
void RockPathGenerator::scatterProps(const ObjectGameplayRock* rock) {
    while (brv::chance(kPropChance)) {
        createNewPropRelative(_world, rock);
        if (brv::chance(kEnoughChance))
            break;
    }
}
