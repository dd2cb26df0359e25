/*
 * Runs the climber, the parrot and the sky on an empty scene, without a map or a game around them.
 * The tests start a movement, advance the clock by fixed amounts and compare positions, rotations,
 * attachments or callbacks before and after. The climber's tests share a helper that brings him
 * into a steady swing, because he refuses a new grab until the swing has begun.
 */
#include "game_state/GameData.h"
#include "gameplay/objects/ObjectGameplayParrot.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "gameplay/objects/ObjectGameplaySky.h"
#include "support/EngineTest.h"
#include "support/Finders.h"
#include "toolkit/media/BRVSound.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;
using namespace test;

namespace {

class ObjectsTest : public EngineTest {
protected:
    // Game data has to be loaded before a climber is prepared, as his skin is chosen from the
    // items in it.
    void SetUp() override {
        GameData::load();
        brv::BRVSound::getInstance().setSFXEnabled(false);
    }

    // The first grab leaves the hanging pose and starts the swing, and the 0.8 seconds carry him
    // far enough into it for the next grab to be accepted.
    ObjectGameplayPlayer* addSwingingClimber() {
        auto* climber = scene()->add<ObjectGameplayPlayer>();
        climber->prepare();
        climber->performIdle(ObjectGameplayPlayer::IDLE_HANGING);
        EXPECT_TRUE(climber->performGrab(0));
        EXPECT_FALSE(climber->performGrab(0)) << "not before the swing has begun";
        advance(0.8f);
        return climber;
    }
};

TEST_F(ObjectsTest, AGrabSwapsTheHandsWithoutMovingTheBodyAndReversesTheSpin) {
    ObjectGameplayPlayer* climber = addSwingingClimber();
    for (const float direction : {1.f, -1.f}) {
        // The node's position is the hand that holds on. A grab exchanges it with the free hand,
        // so the anchor and the rotation must change together or the body would jump on the
        // screen.
        const Vec2 holding = climber->getPosition();
        const Vec2 free = climber->getHandPosition();
        const Vec2 before = centreOf(climber);
        ASSERT_TRUE(climber->performGrab(0));
        EXPECT_THAT(climber->getPosition(), isAt(free.x, free.y));
        EXPECT_THAT(climber->getHandPosition(), isAt(holding.x, holding.y));
        EXPECT_THAT(centreOf(climber), isAt(before.x, before.y));

        const float rotation = climber->getRotation();
        advance(0.3f);
        // Multiplying by the direction lets one check serve both turns: a turn of -30 degrees
        // times -1 is 30, which passes.
        EXPECT_GT((climber->getRotation() - rotation) * direction, 20);
    }

    // While he swings, his centre circles around the holding hand. After death it must stay put,
    // which shows that the pivot has moved to the body.
    const Vec2 before = centreOf(climber);
    climber->performDeath(true);
    advance(0.4f);
    EXPECT_THAT(centreOf(climber), isAt(before.x, before.y)) << "he now spins about his middle";
}

TEST_F(ObjectsTest, TheLandingWaitsUntilTheSwingComesUpright) {
    ObjectGameplayPlayer* climber = addSwingingClimber();
    std::vector<std::string> events;
    climber->setOnFlagInsert([&] { events.emplace_back("flag"); });
    climber->setOnParrotFlag([&] { events.emplace_back("parrot"); });
    climber->performFlag();

    const SkeletonNode* skeleton = find<SkeletonNode>(climber);
    ASSERT_TRUE(advanceUntil([&] { return skeleton->getAnimationName() == "a_jump_start_R_NEW"; }));
    // The landing begins at about -346 degrees, some 14 short of a full turn, and by its end the
    // rotation is set to exactly 0 instead of -360.
    EXPECT_NEAR(climber->getRotation(), -346, 2);
    advance(10);
    EXPECT_EQ(climber->getRotation(), 0);
    EXPECT_THAT(events, ::testing::ElementsAre("flag", "parrot"));
}

TEST_F(ObjectsTest, HeWearsOnlyWhatIsUnlockedAndACaveTattooLeavesATrail) {
    constexpr int kNinja = 17;
    // Head and tattoo both select item 17, but just the tattoo is unlocked, and the outfit index
    // is one that this test never unlocks. Head and outfit must therefore show their fallback
    // looks. All this has to be set before the climber is prepared.
    GameData::items.index_head = GameData::items.index_tattoo = kNinja;
    GameData::items.index_outfit = 999;
    GameData::items.skins[kNinja].unlocked_tattoo = true;
    ObjectGameplayPlayer* climber = addSwingingClimber();

    const SkeletonNode* skeleton = find<SkeletonNode>(climber);
    EXPECT_EQ(skeleton->getAttachmentName("1_bandana"), "images");
    EXPECT_EQ(skeleton->getAttachmentName("but"), "classic");
    EXPECT_EQ(skeleton->getAttachmentName("3_body_tattoo"), "gun");
    EXPECT_TRUE(findPicture("circle.png"));

    GameData::items.index_tattoo = 0;
    // Changing the index alone does nothing to a climber already on the scene; the skin has to be
    // prepared again. The wait gives the last trail pictures time to vanish.
    climber->prepareSkin();
    advance(0.3f);
    EXPECT_FALSE(findPicture("circle.png"));
}

TEST_F(ObjectsTest, TheParrotReportsItsLeavingAtTheEndOfItsFlight) {
    brv::BRVSpineCache::getInstance().preloadSpine("animation_parrot", false);
    auto* parrot = scene()->add<ObjectGameplayParrot>();
    parrot->prepare({100, 100}, 72);
    std::optional<Vec2> end;
    // The position is noted inside the callback because the parrot is no longer in the scene
    // afterwards.
    parrot->setOnRemove([&] { end = parrot->getPosition(); });
    parrot->flyAwayFromPlayer();

    advance(4.4f);
    EXPECT_FALSE(end);
    advance(0.2f);
    // Starting from (100, 100), the flight ends at 100 + 2048 = 2148 across and 100 + 3456 = 3556
    // up, between 4.4 and 4.6 seconds after it began.
    EXPECT_THAT(end, ::testing::Optional(isAt(100 + 1.6f * 1280, 100 + 2.7f * 1280)));
    EXPECT_FALSE(find<ObjectGameplayParrot>());
}

TEST_F(ObjectsTest, ASkyWithNoRoomForItsCloudsMakesDoWithFewer) {
    Node* slit = scene()->add<Node>();
    // On a strip one unit wide the clouds soon run out of free places. Placement has to give up at
    // some point, since retrying until each cloud fits would never end. At least one cloud must
    // remain, and no two may overlap.
    slit->setContentSize({1, 1280});
    for (int attempt = 0; attempt < 50; ++attempt) {
        slit->removeAllChildren();
        slit->add<ObjectGameplaySky>()->prepare();
        const std::vector<Sprite*> clouds = findPictures("cloud");
        ASSERT_FALSE(clouds.empty());
        for (const Sprite* a : clouds)
            for (const Sprite* b : clouds)
                EXPECT_TRUE(a == b || !a->getBoundingBox().intersects(b->getBoundingBox()));
    }
}

} // namespace
