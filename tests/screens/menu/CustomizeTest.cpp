/*
 * Checks the screen where the player picks a head, a tattoo and an outfit from three scrolling
 * columns. The save is arranged before the screen is opened, since the columns are built from it.
 * A column is then condensed into a string with one letter for each element, which lets a test
 * compare order, locks and the worn skin at a glance.
 */
#include "screens/menu/LayerUIFullScreenCustomize.h"
#include "screens/menu/LayerUIPopupCustomizeExplain.h"
#include "screens/menu/ObjectUIFullScreenCustomizeCell.h"
#include "support/ScreenTest.h"
#include "toolkit/widgets/BRVContainerScrollCollection.h"

using namespace engine;
using namespace test;

namespace {

using Cell = ObjectUIFullScreenCustomizeCell;
using Column = brv::BRVContainerScrollCollection;

// Indexes of the columns, in the order in which findAll() returns them.
enum { kHeads, kTattoos, kOutfits };

class CustomizeTest : public ScreenTest {
protected:
    static Column* column(std::size_t index) { return findAll<Column>().at(index); }
    static Cell* cell(std::size_t columnIndex, std::size_t index) {
        // Gives null for an element that is not a cell, such as the spacer at the end, and
        // sketch() relies on that.
        return dynamic_cast<Cell*>(column(columnIndex)->getElement(index));
    }

    /// A letter for each cell: '*' worn, 'o' or 'c' an ordinary or cave skin, capitals if locked, '_' the spacer.
    static std::string sketch(std::size_t columnIndex) {
        std::string letters;
        for (std::size_t i = 0; i < column(columnIndex)->getElementCount(); ++i) {
            const Cell* each = cell(columnIndex, i);
            if (!each || each->getSkinSelected())
                letters += each ? '*' : '_';
            else
                letters += (each->getSkinLocked() ? "OC" : "oc")[each->getSkinDungeon()];
        }
        return letters;
    }

    static void unlockAll(bool fromCave) {
        // unlockSkin() returns an empty name once nothing of that kind is left, which ends the
        // loop.
        while (!GameData::unlockSkin(fromCave).first.empty()) {
        }
    }

    const std::size_t caveSkins = static_cast<std::size_t>(GameData::getSkinDungeonTotalCount());
    const std::size_t otherSkins = static_cast<std::size_t>(GameData::getSkinTotalCount()) - caveSkins;
};

TEST_F(CustomizeTest, AColumnListsTheUnlockedSkinsBeforeTheLocks) {
    auto& skins = GameData::items.skins;
    // Leaves three heads unlocked: the first, which is worn, the second, and the last, which is a
    // cave skin.
    for (auto& skin : skins)
        skin.unlocked_head = &skin == &skins[0] || &skin == &skins[1] || &skin == &skins.back();
    skins[1].queue_head = 9;
    open<LayerUIFullScreenCustomize>();

    // Two of the ordinary heads and one of the cave heads are unlocked, so the locks number
    // otherSkins - 2 and caveSkins - 1.
    EXPECT_EQ(sketch(kHeads), "*oc" + std::string(otherSkins - 2, 'O') + std::string(caveSkins - 1, 'C') + "_");
    EXPECT_TRUE(findPicture("skins/head_" + skins[1].name + ".png", cell(kHeads, 1)));
    EXPECT_FALSE(findPicture("skins/", cell(kHeads, 3)));
}

TEST_F(CustomizeTest, AChoiceChangesOnlyItsOwnPartAndIsSavedAtOnce) {
    unlockAll(false);
    GameData::ITEMS expected = GameData::items;
    open<LayerUIFullScreenCustomize>();

    tap(cell(kTattoos, 2));
    expected.index_tattoo = cell(kTattoos, 2)->getSkinIndex();
    GameData::load();
    // Compares all the items after a reload, which shows both that the tattoo was saved and that
    // nothing else changed.
    EXPECT_EQ(GameData::items, expected);
    EXPECT_TRUE(sketch(kTattoos).starts_with("oo*o"));
    EXPECT_TRUE(sketch(kOutfits).starts_with("*ooo"));

    advance(0.3f);
    EXPECT_EQ(findPicture("cell_selected", cell(kTattoos, 0))->getOpacity(), 0);
    EXPECT_EQ(findPicture("cell_selected", cell(kTattoos, 2))->getOpacity(), 255);
}

TEST_F(CustomizeTest, AColumnOpensOnTheWornSkinAndCellsOutOfViewCannotBeTapped) {
    unlockAll(false);
    // Takes the skin from the sorted list, so that its position, 8, is also its cell in the
    // column.
    GameData::items.index_head = GameData::getSkinsUnlockedHeads(true)[8].index;
    open<LayerUIFullScreenCustomize>();
    advance(2);
    EXPECT_THAT(centreOf(cell(kHeads, 8)), IsNear(centreOf(column(kHeads)), 2));

    // Cell 5 has been scrolled out of the column, so a tap where it would lie must not change the
    // choice.
    tap(cell(kHeads, 5));
    EXPECT_TRUE(cell(kHeads, 8)->getSkinSelected());
}

TEST_F(CustomizeTest, LocksExplainHowTheirKindIsWon) {
    auto* screen = open<LayerUIFullScreenCustomize>();
    // Fails the test if a back key gets past the explanation to the screen below.
    screen->setOnBack([] { ADD_FAILURE() << "the key should close only the explanation"; });

    tap(cell(kOutfits, 4));
    advance(kSettleSeconds);
    EXPECT_TRUE(findPicture("popup_explanation.png"));
    tapPicture("button_ok");

    // The spacer takes the index after this one, so the last real cell, a locked cave skin, is at
    // the total minus 1.
    const std::size_t lastCell = otherSkins + caveSkins - 1;
    column(kOutfits)->scrollToElement(0.5f, true, lastCell);
    // Gives the scroll a frame to take effect, as a cell out of view cannot be tapped.
    step();
    tap(cell(kOutfits, lastCell));
    EXPECT_TRUE(findPicture("popup_explanation_dungeon.png"));
    pressBack();
    EXPECT_FALSE(find<LayerUIPopupCustomizeExplain>());
}

} // namespace
