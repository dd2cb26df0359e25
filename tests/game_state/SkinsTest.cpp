/*
 * Unlocks skins part by part and checks the order, the lists and the odds. Ordinary and cave skins
 * are separate pools, chosen by the flag passed to the calls. Each of outfit, head and tattoo is
 * unlocked on its own and remembers its place in a queue, which orders the lists the player sees.
 */
#include "GameStateTest.h"

#include <set>

using namespace testing;

namespace {

using SkinsTest = GameStateTest;
using SKIN_DATA = GameData::ITEMS::SKIN_DATA;

TEST_F(SkinsTest, EveryPartIsUnlockedOnceStartingWithOneOfEach) {
    std::vector<std::pair<std::string, std::string>> unlocks;
    while (GameData::areMoreSkinsAvailable(false))
        unlocks.push_back(GameData::unlockSkin(false));

    // Of the 16 ordinary skins "standart" is unlocked from the start, which leaves 15 with three
    // parts each.
    ASSERT_EQ(unlocks.size(), 15u * 3);
    EXPECT_EQ(std::set(unlocks.begin(), unlocks.end()).size(), unlocks.size());
    EXPECT_THAT((std::array{unlocks[0].first, unlocks[1].first, unlocks[2].first}),
                ElementsAre("outfit", "head", "tattoo"));
    EXPECT_THAT(GameData::unlockSkin(false), Pair("", ""));

    // Nothing here saves, so the heads found after loading show that unlocking stores its own
    // result.
    GameData::load();
    std::vector<std::string> heads{"standart"};
    for (const auto& [part, name] : unlocks)
        if (part == "head")
            heads.push_back(name);
    EXPECT_EQ(column(GameData::getSkinsUnlockedHeads(true), &SKIN_DATA::name), heads);

    EXPECT_TRUE(GameData::areMoreSkinsAvailable(true));
    // Five cave skins with three locked parts each.
    for (int left = 15; left > 0; --left) {
        EXPECT_EQ(GameData::getSkinDungeonLockedCount(), left);
        GameData::unlockSkin(true);
    }
    EXPECT_FALSE(GameData::areMoreSkinsAvailable(true));
    EXPECT_THAT(GameData::unlockSkin(true), Pair("", ""));
}

TEST_F(SkinsTest, CaveSkinsAreListedLastAndOnlyOnRequest) {
    // Index 17 is a cave skin. Its queue place 2 lies before the 4 of index 3, yet it comes last.
    for (const auto& [index, queue] : {std::pair{3, 4}, {17, 2}, {9, 1}}) {
        GameData::items.skins[index].unlocked_tattoo = true;
        GameData::items.skins[index].queue_tattoo = queue;
    }
    EXPECT_THAT(column(GameData::getSkinsUnlockedTattoos(true), &SKIN_DATA::index), ElementsAre(0, 9, 3, 17));
    EXPECT_THAT(column(GameData::getSkinsUnlockedTattoos(false), &SKIN_DATA::index), ElementsAre(0, 9, 3));
    EXPECT_THAT(GameData::getSkinsUnlockedOutfits(true), SizeIs(1));
    EXPECT_EQ(GameData::getSkinDungeonTotalCount(), 5);
}

TEST_F(SkinsTest, ThePartThatLagsIsFavoured) {
    for (std::size_t index = 1; index < 6; ++index) {
        GameData::items.skins[index].unlocked_outfit = GameData::items.skins[index].unlocked_tattoo = true;
        // Five more outfits and tattoos are unlocked but one more head, so heads lag by four.
        GameData::items.skins[index].unlocked_head = index == 1;
    }
    const GameData::ITEMS before = GameData::items;
    int heads = 0;
    for (int i = 0; i < 600; ++i) {
        // Puts the same lag back before each draw, as an unlock would reduce it.
        GameData::items = before;
        heads += GameData::unlockSkin(false).first == "head";
    }
    // About 0.467, or 280 of 600, where an even choice among three parts gives 200. The tolerance
    // is close to three standard deviations, so chance rarely fails this.
    EXPECT_NEAR(heads / 600.0, 0.2 + 0.8 / 3, 0.06);
}

TEST_F(SkinsTest, AnUnlockEndsWhenTheDuePartHasNothingLocked) {
    // The tattoo is the one ordinary part still locked, so the search has to go on past an outfit
    // and a head with nothing to give.
    loadFrom(R"({"items":{"skins":[{"name":"standart","unlocked_outfit":true,"unlocked_head":true}]}})");
    EXPECT_THAT(GameData::unlockSkin(false), Pair("tattoo", "standart"));
}

} // namespace
