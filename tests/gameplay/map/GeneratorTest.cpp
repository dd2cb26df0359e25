/*
 * Generates whole walls from fixed seeds and checks what a climber relies on: the main path can be
 * climbed, branches and gems keep to their ranges and rates, and objects do not cover one another.
 * GeneratorTest::generate builds a wall, mainPathOf picks its main path, and degreesToGrab replays
 * a swing from one rock to the next. The fixture holds one world at a time, so rocks and
 * references from one call must not be used after the next. The last tests call the rules for
 * branches, props and pauses directly.
 */
#include "MapTest.h"
#include "engine/core/Random.h"
#include "game_state/Themes.h"
#include "game_state/TuningRecords.h"
#include "gameplay/map/generator/Pacing.h"
#include "gameplay/map/generator/PropCatalogue.h"
#include "gameplay/map/generator/RockPathGenerator.h"
#include "gameplay/map/generator/RockRules.h"

#include <set>

using namespace testing;
using namespace engine;

namespace {

using Rock = ObjectGameplayRock;

// Mountains and caves together; 10 is left out, and a test below uses it as a skin without props.
constexpr std::array kAllSkins{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 102};

class GeneratorTest : public MapTest {
protected:
    /// On a late mountain, where the side branches are thickest.
    MapWorld& generate(int skin, int height, std::uint32_t seed) {
        step();
        // Seeded just before the wall is built, so the same arguments give the same wall and a
        // failing seed can be repeated.
        random::seed(seed);
        // Destroys the previous world, and with it what earlier references and rock pointers led
        // to.
        _world.emplace(scene(), Wall{height, skin, themes::isCave(skin)});
        RockPathGenerator(*_world, {2.5f * metre(), 3.4f * metre()}, 30).climb(nullptr, height);
        return *_world;
    }

    // Keeps the order of the active list, which the tests read as the order of the climb: path[i]
    // is grabbed from path[i - 1].
    static std::vector<const Rock*> mainPathOf(const MapWorld& world) {
        std::vector<const Rock*> path;
        for (const Rock* rock : world.rocks.active())
            if (rock->getRockPath() == kMainPath)
                path.push_back(rock);
        return path;
    }

private:
    std::optional<MapWorld> _world;
};

// The reach is half the rock's width and a quarter of a metre more: a rock 1 m wide is within
// reach from 0.75 m.
bool isInReach(const Rock* rock, Vec2 hand) {
    return rock->getPosition().distance(hand) <= rock->getBoundingBox().size.width / 2 + metre() / 4;
}

/// The degrees of the swing round `from` during which a tap takes `to`: those in which no rock before it in the list is
/// also within reach.
int degreesToGrab(const Rock* from, const Rock* to, const MapWorld& world) {
    const auto& rocks = world.rocks.active();
    const auto place = std::ranges::find(rocks, to);
    // A rock that has been culled can no longer be grabbed, so it counts as no degrees at all.
    if (place == rocks.end())
        return 0;
    // Only rocks earlier in the list can take the tap instead. Those 2 m away or more are left
    // out: two rocks of equal width would have to be 1.5 m wide for one hand to reach both at that
    // distance.
    std::vector<const Rock*> rivals;
    for (auto rock = rocks.begin(); rock != place; ++rock)
        if ((*rock)->getPosition().distance(to->getPosition()) < 2 * metre())
            rivals.push_back(rock->get());

    int degrees = 0;
    for (int angle = 0; angle < 360; ++angle) {
        // The hand circles 2 m from the rock that is held, the same length as a stride of the main
        // path.
        const Vec2 hand = from->getPosition() + 2 * metre() * Vec2::fromAngle(static_cast<float>(angle));
        degrees += isInReach(to, hand) &&
                   std::ranges::none_of(rivals, [&](const Rock* rival) { return isInReach(rival, hand); });
    }
    return degrees;
}

TEST_F(GeneratorTest, EveryMainPathCanBeClimbedToItsFinalRock) {
    // What the hand turns at the top speed in the longest step of the game, 1/60 s: a window that wide holds the hand
    // at one step of every swing.
    constexpr float kLeastDegrees = CharacterConfig{}.rot_max_speed / 60;

    for (const int skin : kAllSkins) {
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(Message() << "skin " << skin << ", seed " << seed);
            // Skin 3 in round 2 draws from 203, so skins next to each other do not share a seed.
            MapWorld& world = generate(skin, 200, 100 * seed + static_cast<std::uint32_t>(skin));
            // Gathered before any culling, so if the climb culls a rock of the path too early,
            // that rock stays in this list and its degrees come out as 0.
            const std::vector<const Rock*> path = mainPathOf(world);
            ASSERT_TRUE(path.front()->getRockFirst());
            ASSERT_TRUE(path.back()->getRockFinal());

            for (std::size_t i = 1; i < path.size(); ++i) {
                // In the order of a climb straight up the path, which culls the wall round every rock that it takes.
                world.cullAround(path[i - 1]->getPosition());
                ASSERT_FALSE(path[i]->getRockBroken());
                // Ties the flag to the height in both directions: no rock below 200 is final, and
                // one at 200 or above must be.
                ASSERT_EQ(path[i]->getRockFinal(), path[i]->getRockDistance() >= 200);
                ASSERT_GE(degreesToGrab(path[i - 1], path[i], world), kLeastDegrees) << "rock " << i;
            }
        }
    }
}

TEST_F(GeneratorTest, ASideRockMayLieWithinReachOfTheMainPath) {
    // Nearer than this, a hand can be within reach of both rocks, whatever their widths.
    constexpr float kCloseMetres = 0.75f;

    int sideRocks = 0;
    int close = 0;
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        const MapWorld& world = generate(0, 200, seed);
        const std::vector<const Rock*> path = mainPathOf(world);
        for (const Rock* rock : world.rocks.active()) {
            if (rock->getRockPath() != kSideBranch)
                continue;
            ++sideRocks;
            // Adds 1 at most for a side rock, however many rocks of the path are near it.
            close += std::ranges::any_of(path, [&](const Rock* main) {
                return main->getPosition().distance(rock->getPosition()) < kCloseMetres * metre();
            });
        }
    }
    // More than one in fifty, so 1000 side rocks need at least 21 close ones. These are rivals of
    // the kind that degreesToGrab has to reckon with.
    EXPECT_GT(close, sideRocks / 50);
}

TEST_F(GeneratorTest, ThePathStraightensUnderTheSummitAndBranchesOnlyInTheMiddle) {
    const MapWorld& world = generate(0, 300, 1);
    const std::vector<const Rock*> path = mainPathOf(world);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 stride = (path[i]->getPosition() - path[i - 1]->getPosition()) / metre();
        EXPECT_NEAR(stride.length(), 2, 0.001);
        // For a stride of 2 m, a rise of 1.87 m keeps within about 21 degrees of straight up, and
        // 0.68 m within about 70. The rock where the stride starts decides which limit holds, so
        // the last 20 m below the summit at 300 are the steep ones.
        EXPECT_GT(stride.y, path[i - 1]->getRockDistance() > 280 ? 1.87f : 0.68f);
    }

    for (const Rock* rock : world.rocks.active()) {
        if (rock->getRockPath() == kSideBranch) {
            EXPECT_THAT(rock->getRockDistance(), AllOf(Ge(18), Lt(280)));
        }
    }
}

TEST_F(GeneratorTest, GemsAndBrokenRocksComeAtTheirRates) {
    std::map<int, double> rocks, gems, broken;
    for (const Rock* rock : generate(0, 5000, 1).rocks.active()) {
        ++rocks[rock->getRockPath()];
        // Sums the index as it stands, so the total counts the rocks with gems only as long as a
        // gem's index is 1.
        gems[rock->getRockPath()] += rock->getRockGemIndex();
        broken[rock->getRockPath()] += rock->getRockBroken();
        EXPECT_FALSE(rock->getRockGemIndex() && rock->getRockBroken());
    }
    EXPECT_NEAR(gems[kMainPath] / rocks[kMainPath], 0.05, 0.015);
    EXPECT_NEAR(gems[kSideBranch] / rocks[kSideBranch], 0.1, 0.02);
    // A rock has no gem and break at once, so only the nine in ten side rocks without a gem can be
    // broken: 0.9 * 0.3 = 0.27.
    EXPECT_NEAR(broken[kSideBranch] / rocks[kSideBranch], 0.9 * 0.3, 0.03);
}

TEST_F(GeneratorTest, NothingCoversARockOrThePropsOfItsOwnLayer) {
    const auto covers = [](const Node* object, const Node* other) {
        // Of two objects that were kept apart, neither holds the other's middle.
        return object != other && object->getBoundingBox().contains(other->getPosition());
    };
    // The generator looks 20 m down the wall. On a higher one, a freak branch may run further than that.
    constexpr int kHeight = 52;

    // 13 skins make 130 walls, ten for each skin.
    for (std::uint32_t seed = 0; seed < 10 * kAllSkins.size(); ++seed) {
        const MapWorld& world = generate(kAllSkins[seed % kAllSkins.size()], kHeight, seed);
        // Without props the checks below would pass with nothing to compare.
        EXPECT_GT(world.props.active().size(), 10u);
        for (const Rock* rock : world.rocks.active())
            for (const Rock* other : world.rocks.active())
                ASSERT_FALSE(covers(rock, other));

        // Props must keep clear of others in their own layer, and only those of layer 1 also of
        // the rocks. Each pair is tried both ways round, since a large object can cover a small
        // one's middle without the reverse.
        for (const ObjectGameplayProp* prop : world.props.active()) {
            const int layer = prop->getObjectBaseCollisionIndex();
            for (const Rock* rock : world.rocks.active())
                ASSERT_FALSE(layer == 1 && covers(prop, rock)) << prop->getTexture()->name();
            for (const ObjectGameplayProp* other : world.props.active())
                ASSERT_FALSE(other->getObjectBaseCollisionIndex() == layer && covers(prop, other));
        }
    }
}

TEST_F(GeneratorTest, EveryPropInTheCatalogueHasItsPicture) {
    std::set<std::string> pictures;
    // Eight draws in a row go through all 2 * 4 pairs of the last two arguments, so 1000 draws try
    // each pair 125 times for a skin. Draw 5, for instance, passes 1 and 2. A draw may also give
    // no prop.
    for (const int skin : kAllSkins)
        for (int draw = 0; draw < 1000; ++draw)
            if (const auto look = drawPropLook({.skin = skin, .cave = themes::isCave(skin)}, draw % 2, draw / 2 % 4))
                pictures.insert(look->picture);
    EXPECT_THAT(pictures, Each(Truly(files::exists)));
    // Also shows that the set is not empty, in which case the line above would pass without
    // checking a file.
    EXPECT_THAT(pictures, Contains("objects/universal/1_1_3.png"));

    EXPECT_THAT(generate(10, 50, 1).props.active(), IsEmpty());
}

TEST_F(GeneratorTest, AWallNoHigherThanTheFirstRockEndsThere) {
    // With a height of 0 the first rock is already high enough, so it is the only one and the
    // final one.
    EXPECT_THAT(generate(100, 0, 1).rocks.active(), ElementsAre(Truly(std::mem_fn(&Rock::getRockFinal))));
}

TEST(RockRulesTest, BranchesGrowLikelierUpToALimit) {
    EXPECT_DOUBLE_EQ(branchChance(kMainPath, 20, 3), 0.19);
    // At 200 the chance is at its limit, which is lower for a branch off a branch than for one off
    // the main path.
    EXPECT_DOUBLE_EQ(branchChance(kMainPath, 200, 0), 0.5);
    EXPECT_DOUBLE_EQ(branchChance(kSideBranch, 200, 0), 0.3);
}

TEST(PacingTest, ASlowStepIsStillFollowedByAPause) {
    // The slow step gets exactly 0.1, while the quick one below may get a pause from anywhere in a
    // range.
    EXPECT_EQ(pacing::drawPause(0.35f), 0.1f);
    EXPECT_THAT(pacing::drawPause(0.05f), AllOf(Ge(0.049f), Le(0.25f)));
}

} // namespace
