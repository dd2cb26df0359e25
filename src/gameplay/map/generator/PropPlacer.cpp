/*
 * Tries a limited number of random props round a rock and creates the first that fits. A candidate
 * stays a plain record until its square has been tested against the world, so rejected ones leave
 * nothing to undo.
 */
#include "gameplay/map/generator/PropPlacer.h"

#include "engine/core/Random.h"
#include "gameplay/map/generator/Neighbourhood.h"
#include "gameplay/map/generator/PropCatalogue.h"
#include "toolkit/core/Chance.h"

#include <array>

using namespace engine;

namespace {

// A draw that finds no picture uses up an attempt just as a blocked place does.
constexpr int kAttempts = 11;

// Metres from the rock, along each axis.
constexpr float kNearest = 2;
// Both bounds are distances of the prop's centre, not of its edge.
constexpr float kFarthest = 3;

/// Metres, by size class.
constexpr std::array kWidths{0.5f, 1.f, 2.f, 3.f};
// The index that is drawn serves as the size class and selects from `kWidths`, so the two lists
// must stay equally long.
const std::vector kSizeClassWeights{0.5, 0.3, 0.1, 0.1};
const std::vector kLayerWeights{0.3, 0.7};

// The axes are stretched separately, so the point lies somewhere between the circles of 2 m and 3
// m round the rock. At 0 degrees it is 2 to 3 m to the right.
Vec2 drawOffset() {
    const Vec2 direction = Vec2::fromAngle(static_cast<float>(random::integer(0, 360)));
    const Vec2 stretch{random::real(kNearest, kFarthest), random::real(kNearest, kFarthest)};
    return Vec2{direction.x * stretch.x, direction.y * stretch.y} * metre();
}

/// Nothing when the theme has no picture of the size and layer that were drawn.
std::optional<MapProp> drawProp(const Wall& wall, Vec2 near) {
    const Vec2 position = near + drawOffset();
    const int sizeClass = brv::chance(kSizeClassWeights);
    const int layer = brv::chance(kLayerWeights);
    std::optional<PropLook> look = drawPropLook(wall, layer, sizeClass);
    if (!look)
        return std::nullopt;
    return MapProp{.position_x = position.x,
                   .position_y = position.y,
                   .size = kWidths[static_cast<std::size_t>(sizeClass)] * metre(),
                   .texture = std::move(look->picture),
                   .col_i = layer,
                   .color_r = look->tint.r,
                   .color_g = look->tint.g,
                   .color_b = look->tint.b};
}

bool hasRoom(const MapWorld& world, const MapProp& prop) {
    const Neighbourhood space({prop.position_x, prop.position_y}, prop.size);
    const auto sharesLayer = [&](const ObjectGameplayProp* other) {
        return other->getObjectBaseCollisionIndex() == prop.col_i;
    };
    // Rocks block a prop of either layer, but props block only their own layer, so a prop may
    // overlap one of the other layer.
    return !space.holds(world.rocks, Neighbourhood::any) && !space.holds(world.props, sharesLayer);
}

} // namespace

ObjectGameplayProp* createNewPropRelative(MapWorld& world, const ObjectGameplayRock* rock) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::optional<MapProp> prop = drawProp(world.wall, rock->getPosition());
        if (prop && hasRoom(world, *prop))
            return world.createNewPropFromConfig(*prop);
    }
    return nullptr;
}
