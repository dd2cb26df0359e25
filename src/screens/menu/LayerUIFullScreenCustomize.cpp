/*
 * Builds a panel along the bottom edge with three scrolling columns of skin cells, and a preview
 * of the player above it. The panel must be added first, because the preview, the question button
 * and the columns are all placed by its measures. Each column holds one cell per unlocked skin,
 * then locked cells for what remains of the totals. Pressing an unlocked cell records the skin,
 * dresses the preview in it and saves, while pressing a locked one opens an explanation.
 */
#include "screens/menu/LayerUIFullScreenCustomize.h"

#include "game_state/GameConfig.h"
#include "gameplay/map/MapRecords.h"
#include "gameplay/map/ObjectGameplayBot.h"
#include "gameplay/objects/Metre.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Skins.h"
#include "screens/menu/LayerUIPopupCustomizeExplain.h"
#include "screens/menu/ObjectUIFullScreenCustomizeCell.h"
#include "screens/menu/ScrollingList.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

using Cell = ObjectUIFullScreenCustomizeCell;

// `part` is the key under which the skins are looked up and worn. The same `x` places the icon and
// the list below it, so the two stay lined up.
struct ColumnSpec {
    const char* part;
    const char* icon;
    /// The middle, as a share of the panel's width.
    float x;
};

constexpr ColumnSpec kColumns[] = {
    {skins::kHead, "ui/customize/icon_head.png", 0.165f},
    {skins::kTattoo, "ui/customize/icon_tattoo.png", 0.5f},
    {skins::kOutfit, "ui/customize/icon_shirt.png", 0.825f},
};

constexpr int kPanelZ = 10;
constexpr unsigned kCellsInView = 5;
// Multiplied by a cell's index in its list: cell 12 springs in after 0.12 seconds.
constexpr float kCellDelaySeconds = 0.01f;

} // namespace

void LayerUIFullScreenCustomize::prepare() {
    LayerUIFullScreen::prepare();
    showTitle("CUSTOMIZE");
    brv::addBackground(this, GameConfig::getColorForMountainBackground(/*inCave=*/false));
    addPanel();
    addPreview();
    addQuestionButton();
    for (const ColumnSpec& column : kColumns)
        fillColumn(addColumn(column.x), column.part);
}

// Goes through the whole column, so the cell that was marked before loses its mark without being
// remembered anywhere. The other columns are left alone, since each part of the body has a choice
// of its own. The empty element that closes the column is not a Cell, and the cast skips it.
void LayerUIFullScreenCustomize::buttonPressCellSelect(Cell* cell, brv::BRVContainerScrollCollection* column) {
    for (auto* element : column->getElements()) {
        if (auto* each = dynamic_cast<Cell*>(element)) {
            each->setSkinSelected(each == cell);
            each->setBorder();
        }
    }
    // The choice is recorded first, because neither prepareSkin() nor save() is told which skin
    // was picked.
    skins::wear(cell->getSkinType(), cell->getSkinIndex());
    _player->prepareSkin();
    GameData::save();
}

void LayerUIFullScreenCustomize::buttonPressQuestion(bool dungeon) {
    playClick();
    auto* popup = add<LayerUIPopupCustomizeExplain>(brv::kTopmost);
    popup->prepare(dungeon);
    popup->setOnBack([popup] { popup->destroy(); });
}

void LayerUIFullScreenCustomize::addPanel() {
    _panel = brv::addSprite(this, "ui/customize/panel.png",
                            {.at = getContentSize().at(0.5f, 0),
                             .anchor = {0.5f, 0},
                             .width = 0.95f * content_node->getContentSize().width,
                             .z = kPanelZ});

    // Separators and icons are children of the panel, so they are placed by its own content size
    // and not by the screen's.
    const Size panel = _panel->getContentSize();
    for (const float x : {0.33f, 0.66f})
        brv::addSprite(_panel, "ui/customize/panel_separator.png",
                       {.at = panel.at(x, 0.5f), .height = 0.75f * panel.height});
    for (const ColumnSpec& column : kColumns)
        brv::addSprite(_panel, column.icon, {.at = panel.at(column.x, 0.94f), .width = 0.14f * panel.width});
}

void LayerUIFullScreenCustomize::addPreview() {
    Node* preview = add<Node>();
    fillParent(preview);
    preview->setScale(brv::isiPhoneX() ? 1.5f : 1);

    // The player stands one metre left of the panel's middle and a full panel height above its top
    // edge. With a panel 300 high that starts at 0, this gives y = 300 + 300 = 600, before the
    // preview's own scale is applied.
    const Rect panel = _panel->getBoundingBox();
    _player = preview->add<ObjectGameplayPlayer>(1);
    _player->prepare();
    _player->performIdle(ObjectGameplayPlayer::IDLE_STANDING);
    _player->setPosition(panel.midX() - metre(), panel.maxY() + panel.size.height);

    const int theme = GameData::getCurrentMountain().skin;
    auto* ground = preview->add<ObjectGameplayBot>();
    ground->prepare(themePicture(theme, /*cave=*/false, "ground.png"), ObjectGameplayBot::kMetresWide * metre(), theme,
                    /*cave=*/false);
    // The ground gets the very position of the player. Its anchor decides which point of the
    // picture lies there, so the two have to be changed together.
    ground->setPosition(_player->getPosition());
    ground->setAnchorPoint(ObjectGameplayBot::kStartRockAnchor);
}

void LayerUIFullScreenCustomize::addQuestionButton() {
    const Rect panel = _panel->getBoundingBox();
    // The button's top right corner is set 1.5 button heights above the panel. For a panel 400
    // high the button is 40 high and reaches from 420 to 460, which leaves a gap of 20.
    const float height = 0.1f * panel.size.height;
    auto* button = brv::addButton(this, "ui/customize/explain/button_question.png",
                                  {.at = {panel.maxX(), panel.maxY() + 1.5f * height},
                                   .anchor = {1, 1},
                                   .height = height,
                                   .z = kPanelZ,
                                   .centre = true},
                                  [this] { buttonPressQuestion(/*dungeon=*/false); });
    button->setTouchScale(2);
}

brv::BRVContainerScrollCollection* LayerUIFullScreenCustomize::addColumn(float x) {
    const Size panel = _panel->getContentSize();
    // The list fills the lower 88% of the panel. The strip left above it, from 0.88 to 1, has its
    // middle at 0.94, where the icons sit.
    const Size view{0.25f * panel.width, 0.88f * panel.height};
    return addScrollingList(_panel, {std::trunc(x * panel.width), view.height / 2}, view, kCellsInView);
}

void LayerUIFullScreenCustomize::fillColumn(brv::BRVContainerScrollCollection* column, const std::string& part) {
    // Both counters start at the totals and lose one for each unlocked skin, so what is left is
    // the number of locked cells. With 20 skins, 6 of them from caves, and 5 unlocked, 2 of them
    // from caves, 11 ordinary and 4 cave cells remain.
    int lockedCaveSkins = GameData::getSkinDungeonTotalCount();
    int lockedOtherSkins = GameData::getSkinTotalCount() - lockedCaveSkins;
    // Stays 0 if no unlocked skin is worn, and the list then scrolls to its first cell.
    std::size_t wornCell = 0;

    for (const auto& skin : skins::unlocked(part)) {
        auto* cell = engine::create<Cell>();
        cell->setSkinType(part);
        cell->setSkinName(skin.name);
        cell->setSkinIndex(skin.index);
        cell->setSkinDungeon(skin.dungeon);
        cell->setSkinSelected(skins::isWorn(part, skin.index));
        cell->setOnSelect([=, this] { buttonPressCellSelect(cell, column); });
        column->addElement(cell);

        --(skin.dungeon ? lockedCaveSkins : lockedOtherSkins);
        // The index is read after addElement(), once the cell has its place in the list.
        if (cell->getSkinSelected())
            wornCell = cell->getScrollCollectionElementIndex();
    }
    addLockedCells(column, lockedOtherSkins, /*dungeon=*/false);
    addLockedCells(column, lockedCaveSkins, /*dungeon=*/true);
    // Lets the last cell scroll clear of the screen's edge.
    column->addElement(engine::create<brv::BRVContainerScrollCollectionElement>());

    // Waits until the locked cells and the closing element are in, so that the list has its full
    // length when it scrolls.
    column->scrollToElement(0.5f, /*immediately=*/false, wornCell);
    for (auto* element : column->getElements())
        springIn(element, kCellDelaySeconds * static_cast<float>(element->getScrollCollectionElementIndex()));
}

// Adds nothing when `count` is zero or less. Locked cells get no part, name or index: a press on
// one leads to the popup for its kind and changes nothing that is worn.
void LayerUIFullScreenCustomize::addLockedCells(brv::BRVContainerScrollCollection* column, int count, bool dungeon) {
    for (int i = 0; i < count; ++i) {
        auto* cell = engine::create<Cell>();
        cell->setSkinLocked(true);
        cell->setSkinDungeon(dungeon);
        cell->setOnSelectLocked([this, dungeon] { buttonPressQuestion(dungeon); });
        column->addElement(cell);
    }
}
