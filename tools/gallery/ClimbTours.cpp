/*
 * Plays scripted climbs and takes numbered screenshots on the way, from the splash to the second
 * mountain, through falls and revives, and up walls of the different skins. A tour pairs a name
 * with a function that drives the Stage it is given: set up the save, launch, act through the
 * climber, shoot. Where the game takes its own time, a script waits for a text, a node or a
 * condition, and counts its delays from there. Actions that must succeed go through require() with
 * a description. Steps build on the state left by those before, so their order matters.
 */
#include "Tour.h"
#include "engine/core/Log.h"
#include "game_state/ConfigManager.h"
#include "game_state/Themes.h"
#include "gameplay/layers/LayerGameplayRevive.h"
#include "gameplay/map/LayerGameplayLoading.h"
#include "gameplay/objects/Metre.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "support/SaveEdits.h"

#include <deque>

namespace gallery {

namespace {

// Ends with the climber on the wall at the first checkpoint, which is where tourTheSummit() takes
// over.
void tourTheStart(Stage& stage) {
    stage.start();
    stage.shoot("01_splash");
    stage.awaitText("60 METERS");
    // Delays add up: this shot comes 2 seconds after the text appears and the next 4.3 seconds
    // after it. A change to one shifts those that follow, up to the next await.
    stage.shootAfter(2, "02_fly_over");
    stage.shootAfter(2.3f, "03_descent");
    stage.awaitText("TAP TO START");
    stage.shootAfter(1, "04_ground");
    stage.climber.tapScreen();
    stage.shootAfter(0.8f, "05_jump");
    stage.awaitText("TAP THE SCREEN\nTO GRAB");
    stage.shootAfter(0.3f, "06_tutorial");
    stage.require(stage.climber.grabNext(5), "five grabs");
    stage.shootAfter(0.2f, "07_perfect");
    stage.require(stage.climber.climbTo(21), "the first checkpoint");
    stage.shootAfter(0.6f, "08_checkpoint");
}

// Needs a climb already under way on the same stage, since it launches nothing itself.
void tourTheSummit(Stage& stage) {
    stage.require(stage.climber.climbToTop(), "the top");
    stage.shootAfter(0.4f, "09_last_rock");
    stage.awaitNode<LayerUIFullscreenMountainBox>();
    stage.shoot("10_flag");
    stage.awaitText("NO THANKS");
    stage.shootAfter(5.5f, "11_chest");
    // Tapped only after the chest has been shot, as the tap moves the game on to the completed
    // screen.
    stage.tap(test::findText("NO THANKS"));
    stage.awaitText("TAP TO CONTINUE");
    stage.shootAfter(0.5f, "12_completed");
    stage.climber.tapScreen();
    // Together with the next delay this makes 5.5 seconds from the tap, so the two shots fall
    // shortly before and after the moment he jumps.
    stage.shootAfter(4.9f, "13_next_destination");
    stage.shootAfter(0.6f, "14_jump_down");
    stage.awaitNode<LayerGameplayLoading>();
    stage.shootAfter(1.2f, "15_travelling");
    stage.awaitScene();
    stage.shootAfter(1, "16_second_mountain");
}

const Tour kFirstMountain("climb", [](Stage& stage) {
    tourTheStart(stage);
    tourTheSummit(stage);
});

const Tour kRevive("revive", [](Stage& stage) {
    stage.launchToMenu();
    // Written through the reference that the getter returns. A chance of 1 keeps luck out of the
    // offer after the second fall, which the last shot needs.
    ConfigManager::getInstance().getSecondReviveChance() = 1;
    // The miss is tried only if all three grabs succeeded.
    stage.require(stage.climber.grabNext(3) && stage.climber.miss(), "a fall");
    stage.shootAfter(3, "1_free");
    stage.tapPicture("button_free");
    stage.shootAfter(0.4f, "2_drinking");
    stage.await([] { return !test::find<LayerGameplayRevive>(); }, "the revive");
    stage.shootAfter(0.5f, "3_back_on_the_wall");
    stage.require(stage.climber.miss(), "a second fall");
    stage.shootAfter(3, "4_last_chance");
});

void shootSeries(Stage& stage, const char* name, int frames, float interval) {
    for (int frame = 1; frame <= frames; ++frame)
        stage.shootAfter(interval, engine::format("%s_%02d", name, frame));
}

/// The moves that must keep him in view, or take him out of it, frame by frame.
const Tour kLeaps("leaps", [](Stage& stage) {
    stage.launch([] {
        GameData::general.tutorial = false;
        GameData::mountains.mountain_index = 2;
    });
    stage.advance(1);
    stage.climber.tapScreen();
    shootSeries(stage, "1_start", 10, 0.14f);
    stage.require(stage.climber.grabNext(4), "four grabs");
    stage.advance(0.4f);
    stage.climber.tapScreen();
    shootSeries(stage, "2_fall", 4, 0.16f);
    stage.advance(3);
    stage.tapPicture("button_free");
    // Waits for the player to be alive and not for the revive layer to go, so that the series
    // starts with his return.
    stage.await([] { return !Stage::climb()->getPlayer()->getPlayerDead(); }, "the revive");
    shootSeries(stage, "3_revive", 6, 0.14f);
});

/// The foot, the middle and the top of a wall.
void tourWall(Stage& stage) {
    stage.shootAfter(0.5f, "1_ground");
    // Half of the 70 that launchIntoCave() sets as a cave's height; the two numbers belong
    // together.
    stage.require(stage.climber.climbTo(35), "the middle of the wall");
    stage.shootAfter(0.5f, "2_wall");
    stage.require(stage.climber.climbToTop(), "the top");
    // An exact comparison, so it relies on the landing leaving the rotation at precisely 0.
    stage.await([] { return Stage::climb()->getPlayer()->getRotation() == 0; }, "the landing");
    stage.shootAfter(1.3f, "3_summit");
}

void tourMountain(Stage& stage, int skin) {
    stage.launch([skin] { test::travelTo(2, skin); });
    tourWall(stage);
}

void launchIntoCave(Stage& stage, int skin) {
    // The edit sets the cave's skin and height before enterCave() is called, so that the cave is
    // entered with them.
    stage.launchToMenu([skin] {
        GameData::dungeon.skin = skin;
        GameData::dungeon.height = 70;
    });
    stage.enterCave();
}

void tourCave(Stage& stage, int skin) {
    launchIntoCave(stage, skin);
    tourWall(stage);
}

/// What a climber sees who nears a cave's top from far to one side.
const Tour kBesideTheStage("cave_top_from_the_side", [](Stage& stage) {
    launchIntoCave(stage, 101);
    stage.require(stage.climber.climbToTop(), "the top");
    stage.advance(0.5f);
    engine::Node* world = Stage::climb()->getPlayer()->getParent();
    // Shifts the world under the view instead of moving the climber: 4 metres right and 1 up, so
    // that the view lies as far to the left and below. The shot follows without advancing time,
    // which would let the game move the world again.
    world->setPosition(world->getPosition() + engine::Vec2{4 * metre(), metre()});
    stage.shoot("wall");
});

// One tour for each skin, named after its number. A deque keeps its elements in place as it grows
// at the end, where a vector would move them; Tour::all() deals in pointers to tours. The lambdas
// copy the skin because they run long after the loop has ended.
const std::deque<Tour> kWalls = [] {
    std::deque<Tour> tours;
    for (const int skin : themes::kMountainCycle)
        tours.emplace_back("wall_" + std::to_string(skin), [skin](Stage& stage) { tourMountain(stage, skin); });
    for (int skin = themes::kFirstCave; skin <= themes::kLastCave; ++skin)
        tours.emplace_back("wall_" + std::to_string(skin), [skin](Stage& stage) { tourCave(stage, skin); });
    return tours;
}();

} // namespace
} // namespace gallery
