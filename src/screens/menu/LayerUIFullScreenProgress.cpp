/*
 * Fills one scrolling list with rows of paper: a top edge, three records, a share button, the
 * mountains and a bottom edge. The order of the rows matters, because sharing hides everything
 * after the first kRecordRows of them. To share, the screen is scrolled to its top, stripped of
 * the lower rows and moved down so that the records fill the picture, and a callback then puts it
 * back.
 */
#include "screens/menu/LayerUIFullScreenProgress.h"

#include "gameplay/objects/Style.h"
#include "screens/framework/Sharing.h"
#include "screens/menu/ObjectUIFullScreenProgressCell.h"
#include "screens/menu/ScrollingList.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/ZOrder.h"

#include <span>

using namespace engine;

namespace {

using Row = ObjectUIFullScreenProgressCell;

constexpr unsigned kRowsInView = 7;
/// The paper's top edge and the three records.
constexpr std::size_t kRecordRows = 4;
// The band of the screen that is shared, in shares of its height.
constexpr float kSharedBottom = 0.3f;
// Starting at 0.3, the band reaches up to 0.9 of the height.
constexpr float kSharedHeight = 0.6f;
constexpr Color3 kHashtagColor{107, 107, 107};

/// The current mountain, then the climbed ones back to the first.
std::vector<Row::Mountain> mountainsReached() {
    // Works on a copy, so the saved list keeps its length and its skins.
    std::vector<Row::Mountain> mountains = GameData::mountains.configurations;
    // Index 2 means that the third mountain is being climbed. The list is brought to three
    // entries, the last is marked as in progress, and the reversed result runs 2, 1, 0.
    mountains.resize(static_cast<std::size_t>(GameData::mountains.mountain_index) + 1, {.name = ""});
    mountains.back().skin = Row::kInProgress;
    return {mountains.rbegin(), mountains.rend()};
}

// One class draws all kinds of row, and the member function passed in picks which kind this one
// becomes.
Row* createRow(void (Row::*setKind)(bool)) {
    auto* row = create<Row>();
    (row->*setKind)(true);
    return row;
}

} // namespace

void LayerUIFullScreenProgress::prepare(float distance) {
    LayerUIFullScreen::prepare();
    showTitle("PROGRESS");
    brv::addBackground(this, "ui/background_progress.png");

    const Size content = content_node->getContentSize();
    _list = addScrollingList(content_node, content.centre(), {0.9f * content.width, content.height}, kRowsInView);
    _list->setScrollClipping(false);

    // The top edge and the record rows have to stay first and number kRecordRows together. A row
    // added among them calls for a change of that constant.
    _list->addElement(createRow(&Row::setCellFinalTop));
    addRecordRows(static_cast<int>(distance));
    addShareRow();
    addMountainRows();
    _list->addElement(createRow(&Row::setCellFinalBottom));
}

void LayerUIFullScreenProgress::buttonPressShare() {
    _list->scrollToElement(0.5f, /*immediately=*/true, 0);
    // Rows that had scrolled out of view stay hidden until the list's next step, which is too late for the picture.
    _list->update(0);
    showRowsBelowRecords(false);

    const Size screen = getContentSize();
    // On a screen 1000 high everything moves down by 300, so the band from 300 to 900 lands at 0
    // to 600. The hashtag, placed at 380, then shows at 80, inside the picture.
    const Vec2 drop = screen.at(0, kSharedBottom);
    setPosition(getPosition() - drop);
    Label* hashtag = addLabel(
        this, kHashtag,
        {.at = screen.at(0.5f, 0.38f), .size = 0.05f * screen.height, .color = kHashtagColor, .z = brv::kTopmost});

    shareScreenshot(this, getParent(), {screen.width, kSharedHeight * screen.height}, "Can you beat my stats?",
                    [=, this] {
                        // Runs once the sharing code calls back. Until then the lower rows stay
                        // hidden and the screen stays shifted, so each change made above needs its
                        // undoing here.
                        showRowsBelowRecords(true);
                        setPosition(getPosition() + drop);
                        hashtag->removeFromParent();
                    });
}

void LayerUIFullScreenProgress::addRecordRows(int metersOnMountain) {
    _list->addElement(createRow(&Row::setCellHighscore));
    Row* meters = createRow(&Row::setCellMetersClimbed);
    meters->setCellMetersClimbedAdd(metersOnMountain);
    _list->addElement(meters);
    _list->addElement(createRow(&Row::setCellMountainsClimbed));
}

void LayerUIFullScreenProgress::addShareRow() {
    Row* row = createRow(&Row::setCellShare);
    row->setOnShare([this] { buttonPressShare(); });
    _list->addElement(row);
}

void LayerUIFullScreenProgress::addMountainRows() {
    const std::vector<Row::Mountain> mountains = mountainsReached();
    // A full last row is followed by a bare one.
    for (std::size_t first = 0; first <= mountains.size(); first += Row::kMountainsPerRow) {
        // The last group may be short, and std::min keeps it within the list. If a row held 3,
        // then 7 mountains would give groups of 3, 3 and 1, and 6 would give 3, 3 and an empty
        // one.
        const auto group =
            std::span(mountains).subspan(first, std::min(Row::kMountainsPerRow, mountains.size() - first));
        Row* row = createRow(&Row::setCellMountains);
        row->setCellMountainsInfo({group.begin(), group.end()});
        _list->addElement(row);
    }
}

// The cast relies on the list being filled with nothing but rows from createRow().
void LayerUIFullScreenProgress::showRowsBelowRecords(bool show) {
    for (std::size_t i = kRecordRows; i < _list->getElementCount(); ++i)
        static_cast<Row*>(_list->getElement(i))->setShowing(show);
}
