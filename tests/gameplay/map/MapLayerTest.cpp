/*
 * Opens prepared or generated walls in the bare map layer and checks where the climber starts, how
 * the camera moves, which nodes stay alive and what is saved. Most tests write a wall to the third
 * mountain's file, open it, then move the camera from rock to rock and let time pass. Moving the
 * camera also shifts the window of rocks held in the tree, so rocks far below can be freed on the
 * way. Weak handles are used wherever a node is expected to die.
 */
#include "MapTest.h"
#include "game_state/Navigator.h"
#include "gameplay/map/LayerGameplayLoading.h"
#include "gameplay/map/ObjectGameplayBot.h"
#include "gameplay/map/ObjectGameplayTop.h"
#include "support/Finders.h"

using namespace testing;
using namespace engine;
using test::rockAt;

namespace {

/// On a tablet, so that the play area is not the whole screen.
class MapLayerTest : public MapTest {
protected:
    // The play area is 720 wide on this 900-wide frame, which leaves a margin of (900 - 720) / 2 =
    // 90 on either side. Positions that forget the margin therefore fail.
    MapLayerTest() : MapTest({.frame = {900, 1280}}) {}

    /// Opens the wall as the third mountain.
    void openWall(const MapContent& content) {
        MapFile::ofMountain(2).write(content);
        openMountain(2);
    }

    // Looks among the parked rocks too, since a rock outside the window still exists without being
    // in the tree. Returns null when no rock has exactly this distance. The result can dangle
    // after the next camera move, so look it up again or hold it in a Weak.
    ObjectGameplayRock* rockAtHeight(int metres) const {
        for (const auto* list : {&map->getActiveRocks(), &map->getWorld().rocks.parked()})
            for (ObjectGameplayRock* rock : *list)
                if (rock->getRockDistance() == metres)
                    return rock;
        return nullptr;
    }

    /// Matches a point on the screen, given as fractions of the play area.
    static auto isInView(float x, float y) { return test::IsNear(Vec2{90 + x * 720, y * 1280}, 0.1f); }

    // The wait lets the camera come to rest, so that positions on the screen can be checked right
    // afterwards.
    void follow(const ObjectGameplayRock* rock) {
        map->calculateCamera(rock, false);
        advance(0.4f);
    }

    // Taps the map and tells whether its background button was pressed. A screen lying on top that
    // swallows taps makes this false.
    bool tapGetsThrough() {
        bool pressed = false;
        map->background_button->setOnButtonPressed([&](auto*) { pressed = true; });
        tap(map);
        return pressed;
    }
};

TEST_F(MapLayerTest, TheFirstRunStartsOnTheGroundAndLaterOnesHangFromTheHighestCheckpoint) {
    MapContent content = ladder(100);
    // The rocks at 2 m and 8 m trade places in the list, so the start must be found by height and
    // not by order. The side branch added at 1 m is lower still but must not be chosen, which
    // leaves the rock at 2 m.
    std::swap(content.rocks[0], content.rocks[3]);
    content.rocks.push_back(rockAt(4, 1, kSideBranch));
    openWall(content);
    EXPECT_EQ(map->groundStart, true);
    EXPECT_EQ(map->getCurrentRock(), rockAtHeight(2));
    EXPECT_EQ(map->getPlayer()->getPosition(), map->getCurrentRock()->getPosition());
    EXPECT_THAT(centreOf(map->getCurrentRock()), isInView(0.3f, 0.875f));
    EXPECT_TRUE(test::find<ObjectGameplayBot>());

    // The higher checkpoint is set first, so resuming from the latest one would wrongly give 22
    // instead of 42.
    rockAtHeight(42)->setAsCheckpoint(40, false);
    rockAtHeight(22)->setAsCheckpoint(20, false);
    map->save();
    openMountain(2);
    EXPECT_EQ(map->groundStart, false);
    EXPECT_EQ(map->getCurrentRock(), rockAtHeight(42));
    EXPECT_THAT(centreOf(map->getCurrentRock()), isInView(0.43f, 0.425f));
    EXPECT_FALSE(test::find<ObjectGameplayBot>());
    EXPECT_FALSE(map->getParrot());
}

TEST_F(MapLayerTest, TheParrotAppearsAtTheJumpAndIsForgottenOnceGone) {
    openWall(ladder(30));
    EXPECT_FALSE(map->getParrot()->isVisible());
    map->getPlayer()->performGrab(0);
    EXPECT_TRUE(map->getParrot()->isVisible());
    // The map's handle turns null once the parrot has left, so callers must test it before use.
    EXPECT_TRUE(advanceUntil([&] { return !map->getParrot(); }));
}

TEST_F(MapLayerTest, TheCameraLeansTowardsTheNextRockAndNeverGoesDown) {
    // The rock at 4 m has x = 3 and its next main rock x = 4, so it is shown left of centre at
    // 0.4. At 6 m the next rock lies to the left, giving 0.6, and at 8 m it is straight above,
    // giving 0.5. The side branch at 5 m would pull the view the other way if it counted.
    MapContent content{
        {rockAt(2, 2), rockAt(3, 4), rockAt(0, 5, kSideBranch), rockAt(4, 6), rockAt(3, 8), rockAt(3, 10)}};
    content.rocks.back().rock_final = 1;
    openWall(content);

    const Vec2 before = map->content_node->getPosition();
    // Starting from the ground holds the camera still at first: after 0.45 seconds it has not
    // moved at all.
    map->calculateCamera(rockAtHeight(2), /*fromGround=*/true);
    advance(0.45f);
    EXPECT_EQ(map->content_node->getPosition(), before);
    advance(0.7f);

    for (const auto& [metres, x] : {std::pair{4, 0.4f}, {6, 0.6f}, {8, 0.5f}}) {
        follow(rockAtHeight(metres));
        EXPECT_THAT(centreOf(rockAtHeight(metres)), isInView(x, 0.375f));
    }
    // Going back from 8 m to 6 m changes the sideways lean but not the height of the view, so the
    // rock appears two metres lower than it otherwise would.
    follow(rockAtHeight(6));
    EXPECT_THAT(centreOf(rockAtHeight(6)), isInView(0.6f, 0.375f - 2 * metre() / 1280));
}

TEST_F(MapLayerTest, OnlyWhatIsNearTheClimberIsInTheTree) {
    openWall(ladder(100));
    const Weak ground = test::find<ObjectGameplayBot>();
    EXPECT_FALSE(map->findSummit());

    for (int metres = 4; metres <= 100; metres += 2) {
        // The next rock must already be in the tree before the camera moves to it, otherwise the
        // climber would have nothing to reach for.
        ASSERT_TRUE(rockAtHeight(metres)->isRunning());
        follow(rockAtHeight(metres));
        EXPECT_EQ(test::findAll<ObjectGameplayRock>().size(), map->getActiveRocks().size());
        EXPECT_LE(map->getActiveRocks().size(), 7u);
    }
    EXPECT_FALSE(ground);
    EXPECT_TRUE(map->findSummit()->isRunning());
    // ladder(100) has a rock every two metres, hence 50. Taking rocks out of the tree during the
    // climb must not take them out of the content.
    EXPECT_EQ(map->getWorld().content().rocks.size(), 50u) << "a cave is climbed from its foot every time";

    map->calculateOptimizations(false);
    EXPECT_THAT(test::findAll<ObjectGameplayRock>(), SizeIs(50));
}

TEST_F(MapLayerTest, WhatLiesFarBelowIsDroppedFromTheFileAndFromHandles) {
    openWall(ladder(100));
    // The climber starts on this rock, so freeing it also has to empty the map's own handle to the
    // current rock, as checked below.
    const Weak lowest = rockAtHeight(2);
    map->calculateOptimizations(false);
    follow(rockAtHeight(60));
    EXPECT_FALSE(lowest);
    EXPECT_FALSE(map->getCurrentRock());

    // The window reaches 6.7 m down, and 20 m more are kept.
    map->save();
    // From 60 m, 6.7 and 20 metres down is 33.3. Rocks stand at even heights, so the lowest one
    // kept is at 34.
    EXPECT_EQ(std::ranges::min(MapFile::ofMountain(2).read()->rocks, {}, &MapRock::rock_distance).rock_distance, 34);
}

TEST_F(MapLayerTest, LeavingSavesTheStateAndFreesEverything) {
    openWall(ladder(100));
    director().replaceScene(create<Scene>());
    // The scene is swapped during a step, so the old nodes are gone only after it.
    step();
    // The number of nodes alive equals the number reachable in the tree, so none is kept alive
    // outside it.
    EXPECT_THAT(test::findAll<Node>(), SizeIs(Node::liveCount()));

    // Loading again replaces the values in memory, so the next check sees what was really saved.
    GameData::load();
    EXPECT_TRUE(GameData::getCurrentMountain().ground_showed);
}

TEST_F(MapLayerTest, TheSummitClearsThePropsAboveItAndPaintsTheWallBehindTheRest) {
    MapContent content = ladder(30);
    for (const float y : {24.f, 25.f})
        content.props.push_back({2 * metre(), y * metre(), metre() / 2, "objects/m0/0_1_0.png"});
    openWall(content);
    map->calculateOptimizations(false);

    ASSERT_THAT(map->getWorld().props.active(), SizeIs(1));
    const Node* prop = map->getWorld().props.active().front();
    const Node* paint = map->content_node->getChildren().front();
    EXPECT_LT(paint->getLocalZOrder(), prop->getLocalZOrder());
    // The paint reaches one unit above the summit's lower edge, so no gap shows between them.
    EXPECT_NEAR(paint->getBoundingBox().maxY(), map->findSummit()->getBoundingBox().minY() + 1, 0.01);
    EXPECT_TRUE(paint->getBoundingBox().contains({-900, -1000}));
}

TEST_F(MapLayerTest, ANewWallIsGeneratedBehindTheLoadingScreenAndStoredBeforeTheFirstTap) {
    GameData::dungeon = {.height = 100, .skin = 101};
    // The flag belongs to the current mountain. The cave must ignore it and still start on the
    // ground.
    GameData::getCurrentMountain().ground_showed = true;
    open(MapFile::ofCave());

    // The wall grows by about ten metres per loading picture: roughly 3 m at picture 0, 10 m at
    // picture 1 and 80 m at picture 8. Taps stay blocked meanwhile.
    for (int step = 0; step < 9; ++step) {
        const std::string picture = "loading/dungeon/" + std::to_string(step);
        ASSERT_TRUE(advanceUntil([&] { return test::findPicture(picture); }, 0.35f)) << picture;
        const auto highest = std::ranges::max(map->getWorld().content().rocks, {}, &MapRock::rock_distance);
        EXPECT_NEAR(highest.rock_distance, std::max(10 * step, 3), 1);
        EXPECT_FALSE(tapGetsThrough());
    }
    ASSERT_TRUE(advanceUntil([&] { return map->groundStart.has_value(); }, 0.35f));
    EXPECT_EQ(map->groundStart, true);
    // The file is compared while the loading screen may still be fading, so the wall has to be
    // stored by the time the layer reports itself loaded.
    EXPECT_EQ(MapFile::ofCave().read().value().rocks.size(), map->getWorld().content().rocks.size());

    advance(1.25f);
    EXPECT_FALSE(test::find<LayerGameplayLoading>());
    EXPECT_TRUE(tapGetsThrough());

    map->calculateOptimizations(false);
    const Node* stage = map->findSummit()->getChildByTag(ObjectGameplayTop::kStageTag);
    EXPECT_TRUE(stage->getChildByTag(ObjectGameplayTop::kBoxTag));
    EXPECT_TRUE(test::findText("SPECIAL BOX!", stage->getChildByTag(ObjectGameplayTop::kTabTag)));
}

TEST_F(MapLayerTest, ARatingIsAskedForOnceAtTheFootOfTheSecondMountain) {
    struct : Navigator {
        void openRateScreen() override { ++opened; }
        int opened = 0;
    } navigator;
    Navigator::install(&navigator);
    MapFile::ofMountain(1).write(ladder(30));

    openMountain(1);
    // The request comes between 0.8 and 1 second after opening. Taps are held back until then, so
    // the player cannot start the climb just before it.
    advance(0.8f);
    EXPECT_FALSE(tapGetsThrough());
    advance(0.2f);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_EQ(navigator.opened, 1);

    // Opening the same mountain again must not raise the count.
    openMountain(1);
    advance(1);
    EXPECT_EQ(navigator.opened, 1);
    // The navigator lives on this function's stack, so it has to be uninstalled before the
    // function returns.
    Navigator::install(nullptr);
}

} // namespace
