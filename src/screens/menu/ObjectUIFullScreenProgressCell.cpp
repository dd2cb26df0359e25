/*
 * Builds one strip of the progress paper from flags: first the paper itself, an edge or a plain
 * strip, then each block of content that was asked for. The setters only store values that prepare
 * reads, so they have to come first. Records are taken from GameData at that moment and do not
 * follow later changes.
 */
#include "screens/menu/ObjectUIFullScreenProgressCell.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Feedback.h"
#include "screens/menu/ScrollingList.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

// The numbers of the paper's pictures.
constexpr int kTopEdge = 0;
constexpr int kBottomEdge = 1;
constexpr int kFirstPlainStrip = 2;
constexpr int kLastPlainStrip = 4;

constexpr Color3 kInProgressColor{155, 155, 155};

// Adds up the heights of the mountains before the current one, whose own metres come in through
// `_meters_climbed_add`. With an index of 2 and heights of 100, 150 and 200 the sum is 250. The
// second bound keeps the loop inside the list if the index lies past its end.
std::int64_t metersOfClimbedMountains() {
    const auto& [current, mountains] = GameData::mountains;
    std::int64_t meters = 0;
    for (int i = 0; i < current && i < std::ssize(mountains); ++i)
        meters += mountains[static_cast<std::size_t>(i)].height;
    return meters;
}

} // namespace

void ObjectUIFullScreenProgressCell::prepare() {
    BRVContainerScrollCollectionElement::prepare();
    removeAllChildren();
    // The old button went with the other children. Null tells fullyInside that this strip has no
    // button, unless prepareShare makes a new one.
    _share_button = nullptr;

    if (_final_top)
        prepareFinalTop();
    if (_final_bottom)
        prepareFinalBot();
    // The picture is drawn anew each time, so a strip that is prepared again may change its look.
    if (!_final_top && !_final_bottom)
        addPaper(random::integer(kFirstPlainStrip, kLastPlainStrip));

    if (_share)
        prepareShare();
    if (_mountains)
        prepareMountains();
    if (_highscore)
        prepareHighscore();
    if (_meters_climbed)
        prepareMetersClimbed();
    if (_mountains_climbed)
        prepareMountainsClimbed();
}

void ObjectUIFullScreenProgressCell::fullyInside(bool inside) {
    if (_share_button)
        _share_button->setTouchEnabled(inside);
}

void ObjectUIFullScreenProgressCell::setShowing(bool show) {
    for (Node* child : getChildren())
        child->setVisible(show || child == _background);
}

void ObjectUIFullScreenProgressCell::buttonPressShare() {
    playClick();
    _on_share();
}

void ObjectUIFullScreenProgressCell::addPaper(int part) {
    _background = brv::addBackground(this, format("ui/progress/paper_part%d.png", part));
}

// The number is placed from the caption's finished bounding box, so the caption has to be added
// first. In a row 100 high the caption has size 20 and the number size 70, set 39 below the
// caption's lower edge.
void ObjectUIFullScreenProgressCell::addRecord(const std::string& caption, std::int64_t value, Color3 color) {
    const Size row = getContentSize();
    const Rect above =
        addLabel(this, caption,
                 {.at = row.at(0.5f, 0.9f), .anchor = kCapitalsAnchor, .size = 0.2f * row.height, .color = color})
            ->getBoundingBox();
    addLabel(this, std::to_string(value),
             {.at = {above.midX(), above.minY() - 0.39f * row.height},
              .anchor = kCapitalsAnchor,
              .size = 0.7f * row.height,
              .color = color});
}

void ObjectUIFullScreenProgressCell::addMountain(const Mountain& mountain, float x) {
    // kInProgress is a marker and not a picture number, so it must not reach the flag's file name.
    // It selects the gray flag, the gray text and the words that replace the height.
    const Size row = getContentSize();
    const bool climbed = mountain.skin != kInProgress;
    const std::string flag = climbed ? format("ui/progress/flag_%d.png", mountain.skin) : "ui/progress/flag_gray.png";

    // `above` moves down the column: the name hangs from the flag and the second line from the
    // name. The vertical anchor of 1.25 leaves a gap of a quarter of the label's height under the
    // item above.
    Node* above = brv::addSprite(this, flag, {.at = row.at(x, 0.5f), .anchor = {0.5f, 0}, .height = 0.5f * row.height});
    for (const std::string& line :
         {"MNT. " + mountain.name, climbed ? format("%d M", mountain.height) : "IN PROGRESS"}) {
        above = addLabel(this, line,
                         {.at = {x * row.width, above->getBoundingBox().minY()},
                          .anchor = {0.5f, 1.25f},
                          .size = 0.1f * row.height,
                          .color = climbed ? colors::kDarkGreen : kInProgressColor});
    }
}

void ObjectUIFullScreenProgressCell::prepareFinalTop() {
    addPaper(kTopEdge);
}

void ObjectUIFullScreenProgressCell::prepareFinalBot() {
    addPaper(kBottomEdge);
}

void ObjectUIFullScreenProgressCell::prepareShare() {
    const Size row = getContentSize();
    _share_button = brv::addButton(this, "ui/progress/button_share.png",
                                   {.at = row.centre(), .width = 0.35f * row.width}, [this] { buttonPressShare(); });
    shareTouchesWithList(_share_button);

    // The separators are placed from the button's edges. Anchors of 1.12 and -0.12 push each one
    // outwards by 0.12 of its own width, which leaves equal gaps on both sides.
    const Rect button = _share_button->getBoundingBox();
    const float width = 0.22f * row.width;
    brv::addSprite(this, "ui/progress/share_separator_1.png",
                   {.at = {button.minX(), button.midY()}, .anchor = {1.12f, 0.5f}, .width = width});
    brv::addSprite(this, "ui/progress/share_separator_2.png",
                   {.at = {button.maxX(), button.midY()}, .anchor = {-0.12f, 0.5f}, .width = width});
}

void ObjectUIFullScreenProgressCell::prepareMountains() {
    // Three mountains to a row give a spacing of 0.25, so they stand at 0.25, 0.5 and 0.75 of the
    // width. A shorter row fills up from the left, and a fourth mountain would land on the strip's
    // right edge.
    constexpr float kSpacing = 1.f / (kMountainsPerRow + 1);
    float x = 0;
    for (const Mountain& mountain : _mountains_info)
        addMountain(mountain, x += kSpacing);
}

void ObjectUIFullScreenProgressCell::prepareHighscore() {
    const int best = GameData::general.score_high;
    addRecord("HIGHSCORE", best, colors::kDarkGreen);

    // The beams lie behind the record, and without a score above zero they are added fully
    // transparent.
    const Size row = getContentSize();
    Sprite* beams =
        brv::addSprite(this, "ui/progress/beams.png",
                       {.at = row.centre(), .width = 0.6f * row.width, .opacity = best > 0 ? 153 : 0, .z = -10});
    spin(beams, 10);
    // The beams reach over the neighbouring strips.
    setLocalZOrder(brv::kTopmost);
}

void ObjectUIFullScreenProgressCell::prepareMetersClimbed() {
    addRecord("METERS CLIMBED", metersOfClimbedMountains() + _meters_climbed_add, colors::kBlue);
}

void ObjectUIFullScreenProgressCell::prepareMountainsClimbed() {
    // The index counts from zero, so it equals the number of mountains before the current one: at
    // index 2, mountains 0 and 1 are climbed.
    addRecord("MOUNTAINS CLIMBED", GameData::mountains.mountain_index, colors::kDarkGreen);
}
