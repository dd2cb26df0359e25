/*
 * Checks that the skeletons hold the names that the game uses, and that the climber drawn from
 * them agrees with the one that the game computes. One test walks the table of needs, loading each
 * skeleton through the cache and looking up its parts. The others put a live player into the scene
 * with addClimber, dress or swing it, and read slots and bones from its SkeletonNode. They share
 * the fixture's two pointers, so addClimber has to come before anything that reads the look or the
 * hands.
 */
#include "game_state/GameData.h"
#include "gameplay/objects/ClimberWardrobe.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "support/EngineTest.h"
#include "support/Finders.h"
#include "toolkit/media/BRVSound.h"
#include "toolkit/media/BRVSpineCache.h"

#include <set>

using namespace engine;
using namespace test;

namespace {

using Names = std::vector<std::string>;
using Player = ObjectGameplayPlayer;

/// What the game asks of a skeleton. The engine ignores an unknown name, so a missing one would fail in silence.
struct Needs {
    std::string skeleton;
    // Looked up by name only; their events are not checked.
    Names animations;
    /// Further animations, with the events that the game waits for, in order.
    std::map<std::string, Names> events;
    // Among these are bones that no other test here reads, so a missing one shows up only through
    // this list.
    Names bones;
    Names skins;
    bool binary = false;
};

const Names kMountainLanding{"gvg", "parrot_place_on_the_F_flag_do_not_blame_me_for_the_long_name"};
const Names kBreakableBox{"02_idle", "02_idle1", "02_idle2", "02_idle3", "02_idle4",
                          "03_hit1", "03_hit2",  "03_hit3",  "03_hit4",  "03_hit5"};

// The short rows fill the fields by position, as skeleton, animations, events, so the order of the
// fields in Needs matters. A row with a name alone asks only that the skeleton loads. An empty
// event list, as for "01_start", demands an animation without events.
const Needs kNeeds[] = {
    {.skeleton = "animation_player",
     .animations = {"idle", "idle_standing", "idle_to_swing", "standing_jump", "still", "left_swing", "right_swing",
                    "left_death", "right_death", "a_jump_down", "a_jump_down2", "a_jump_start_L", "a_jump_start_R",
                    "a_on_hil_idle_L", "a_on_hil_idle_R"},
     .events = {{"a_jump_start_L_NEW", kMountainLanding},
                {"a_jump_start_R_NEW", kMountainLanding},
                {"a_jump_start_L_flat", {"gvg"}},
                {"a_jump_start_R_flat", {"gvg"}}},
     .bones = {"rotate", "bandana_rotate", "parrot", "parrot_place"}},
    {.skeleton = "animation_parrot",
     .animations = {"animation_parrot_on", "animation_parrot_off", "animation_parrot_off2",
                    "animation_parrot_falling2"},
     .events = {{"animation_parrot_flying", {"flap"}}}},
    {.skeleton = "free_gift",
     .animations = {"start", "idle", "tap_1", "idle_1", "tap_2", "idle_2", "tap_front", "1_start", "1_idle", "1_tap_1",
                    "1_idle_1", "1_tap_2", "1_idle_2", "1_tap_front"},
     .events = {{"tap_3", {"coins"}}, {"1_tap_3", {"coins"}}}},
    {.skeleton = "mountain_chest_explosion",
     .animations = {"idle_blue", "idle_red", "idle_bordo", "explodion_blue", "explodion_red", "explodion_bordo",
                    "pop_blue", "pop_red", "pop_bordo"},
     .binary = true},
    {.skeleton = "checkpoint", .animations = {"idle", "pick_up6"}, .skins = {"2"}},
    {.skeleton = "mountain_chest", .binary = true},
    {"Baloon_crate", kBreakableBox, {{"01_start", {}}}},
    {"dungeon_box", kBreakableBox},
    {"special_box_tab", {"idle"}},
    {"clock_icon", {"idle"}},
    {"perfect", {"pick_up"}},
    {"soda", {"idle", "idle2"}},
    {"soda_blast", {"idle", "idle2"}},
    {"animation_ground_0", {"animation_ground_0"}},
    {"animation_ground_6", {"animation_ground_6"}},
    {"animation_ground_7", {"animation_ground_7"}},
    {"animation_ground_8", {"animation_ground_8"}},
    {"animation_new_item"},
    {"animation_rock_ceckpoint"},
    {"animation_rock_gem"},
};

// Keeps the stored order and any repeats, so the comparison with the table fails on an extra,
// missing or swapped event.
Names eventsOf(const Animation& animation) {
    Names names;
    for (const NamedKey& event : animation.events)
        names.push_back(event.name);
    return names;
}

/// The skin, and what each slot shows.
std::map<std::string, std::string> attachmentsOf(const SkeletonNode& skeleton) {
    std::map<std::string, std::string> shown{{"skin", skeleton.getSkinName()}};
    // Goes through all slots of the skeleton, not just those that a skin fills, so that a piece
    // left over from an earlier look is seen too.
    for (const SkeletonData::Slot& slot : skeleton.getData()->slots)
        shown[slot.name] = skeleton.getAttachmentName(slot.name);
    return shown;
}

class SkeletonArtTest : public EngineTest {
protected:
    void SetUp() override {
        GameData::load();
        brv::BRVSound::getInstance().setSFXEnabled(false);
    }

    // Points the fixture at a new climber that has already been prepared and set idle. A second
    // call in one test adds another climber and does not remove the first, but from then on the
    // helpers read the new one.
    void addClimber(Player::IDLE_STATE state) {
        climber = scene()->add<Player>();
        climber->prepare();
        climber->performIdle(state);
        skeleton = find<SkeletonNode>(climber);
    }

    // Turns the bone's place within the skeleton into world space, where it can be compared with
    // the climber's own positions.
    Vec2 drawn(std::string_view bone) const { return skeleton->convertToWorldSpace(skeleton->getBonePosition(bone)); }

    // Steps the climber through 360 degrees, in whichever direction, and checks both hands after
    // each step: the holding one at the climber's position, about which he turns, the free one
    // where the game takes his hand to be. Each may be off by 1 unit.
    void expectHandsInPlaceForAWholeTurn(std::string_view holding, std::string_view free) {
        const float start = climber->getRotation();
        // Relies on a rotation that keeps adding up past a full turn; if it wrapped round, the
        // difference would not reach 360.
        for (int steps = 0; std::abs(climber->getRotation() - start) < 360; ++steps) {
            // Bounds the loop, which would otherwise run forever if the climber stood still.
            ASSERT_LT(steps, 600) << "he does not turn";
            step();
            ASSERT_THAT(drawn(holding), IsNear(climber->getPosition(), 1)) << "at " << climber->getRotation();
            ASSERT_THAT(drawn(free), IsNear(climber->getHandPosition(), 1)) << "at " << climber->getRotation();
        }
    }

    // Both pointers are null until addClimber has run.
    Player* climber = nullptr;
    SkeletonNode* skeleton = nullptr;
};

TEST_F(SkeletonArtTest, EverySkeletonHasWhatTheGameAsksOfIt) {
    brv::BRVSpineCache& cache = brv::BRVSpineCache::getInstance();
    for (const Needs& needs : kNeeds) {
        SCOPED_TRACE(needs.skeleton);
        // The skeleton is loaded first, with its own format flag, so that the lookup below finds
        // it under the same name.
        cache.preloadSpine(needs.skeleton, needs.binary);
        const auto data = cache.getSkeletonData(needs.skeleton);
        // Ends the whole test, so later rows go unchecked once a skeleton is missing, whereas a
        // missing animation, bone or skin is noted and the loop goes on.
        ASSERT_TRUE(data);
        for (const std::string& name : needs.animations)
            EXPECT_TRUE(data->findAnimation(name)) << name;
        for (const auto& [name, events] : needs.events) {
            // Has to stop here, because the next line dereferences the result.
            ASSERT_TRUE(data->findAnimation(name)) << name;
            EXPECT_EQ(eventsOf(*data->findAnimation(name)), events) << name;
        }
        for (const std::string& name : needs.bones)
            EXPECT_TRUE(data->findBone(name)) << name;
        for (const std::string& name : needs.skins)
            EXPECT_TRUE(data->findSkin(name)) << name;
    }
}

// An attachment that the skeleton lacks leaves its slot as it was, so a piece of the previous look would stay on.
TEST_F(SkeletonArtTest, EveryHeadOutfitAndTattooIsDistinctAndWhollyReplacesAnyOther) {
    addClimber(Player::IDLE_STANDING);
    // Standing, this slot shows the attachment of its own name; the hanging test expects "off" in
    // the same slot.
    EXPECT_EQ(skeleton->getAttachmentName("assets/papuga"), "assets/papuga");

    // Varies one part at a time and leaves the other two at "standart", so a difference between
    // two looks comes from that part alone.
    for (const auto part : {&ClimberLook::head, &ClimberLook::outfit, &ClimberLook::tattoo}) {
        // Dresses the same skeleton over whatever it wore before, with no reset in between, which
        // is what lets a leftover piece show.
        const auto wear = [&](const std::string& name) {
            ClimberLook look{"standart", "standart", "standart"};
            look.*part = name;
            dress(*skeleton, look);
            return attachmentsOf(*skeleton);
        };
        std::set<std::map<std::string, std::string>> seen;
        for (const auto& skin : GameData::items.skins) {
            const auto expected = wear(skin.name);
            // The insertion fails when an earlier skin gave the very same skin name and
            // attachments.
            EXPECT_TRUE(seen.insert(expected).second) << skin.name << " looks like another";
            // Tries each ordered pair, a skin after itself included: 3 skins would make 9 changes
            // of clothes for each part. A piece left by the previous skin makes the result differ
            // from the expected look.
            for (const auto& previous : GameData::items.skins) {
                wear(previous.name);
                ASSERT_EQ(wear(skin.name), expected) << skin.name << " after " << previous.name;
            }
        }
    }
}

TEST_F(SkeletonArtTest, TheDrawnHandsAreWhereTheGameGrabsAllTheWayRound) {
    for (const auto start : {Player::IDLE_HANGING, Player::IDLE_STANDING}) {
        SCOPED_TRACE(start);
        addClimber(start);
        climber->performGrab(0);
        // From idle the turn need not start at once, and the hands are checked only from the
        // moment the rotation leaves zero.
        ASSERT_TRUE(advanceUntil([this] { return climber->getRotation() != 0; }));
        expectHandsInPlaceForAWholeTurn("hand_right", "hand_left");
        // Each grab swaps the holding hand: right, left, then right again. The third turn shows
        // that the swap also works back to the first hand.
        climber->performGrab(0);
        expectHandsInPlaceForAWholeTurn("hand_left", "hand_right");
        climber->performGrab(0);
        expectHandsInPlaceForAWholeTurn("hand_right", "hand_left");
    }
}

TEST_F(SkeletonArtTest, HangingHeKeepsHoldOfTheRock) {
    addClimber(Player::IDLE_HANGING);
    // 50 advances of 0.1 s cover 5 s of hanging.
    for (int frame = 0; frame < 50; ++frame) {
        advance(0.1f);
        ASSERT_THAT(drawn("hand_right"), IsNear(climber->getPosition(), 1));
    }
    EXPECT_EQ(skeleton->getAttachmentName("assets/papuga"), "off");
}

} // namespace
