/*
 * Cells fill the current scene from left to right and from the top row down. When addCell() finds
 * the page full, it has finish() shoot the page and clear the scene, then places the new cell on
 * an empty one. The last page waits for the caller's own finish(), and a cell should be filled
 * before the page turns.
 */
#include "ContactSheets.h"

#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/Decorations.h"

using namespace engine;

namespace gallery {

namespace {
/// Both white and dark drawings show on it.
constexpr Color3 kPaper{104, 126, 150};
constexpr float kCaptionHeight = 18;
constexpr float kGap = 2;
} // namespace

ContactSheets::ContactSheets(Stage& stage, std::string name, int columns, int rows)
    : _stage(stage), _name(std::move(name)), _columns(columns), _rows(rows) {
    Stage::scene()->removeAllChildren();
}

Node* ContactSheets::addCell(const std::string& caption) {
    if (_cellsOnPage == _columns * _rows)
        finish();
    Scene* page = Stage::scene();
    const Size pitch{page->getContentSize().width / static_cast<float>(_columns),
                     page->getContentSize().height / static_cast<float>(_rows)};
    const int column = _cellsOnPage % _columns;
    // Rows are counted from the bottom: with 4 columns and 3 rows, the sixth cell has index 5, so
    // column 1 and 3 - 1 - 5 / 4 = 1 row below it.
    const int rowsBelow = _rows - 1 - _cellsOnPage / _columns;
    const Vec2 corner = pitch.at(static_cast<float>(column), static_cast<float>(rowsBelow));
    ++_cellsOnPage;

    const Size size{pitch.width - kGap, pitch.height - kCaptionHeight};
    Label* label = addLabel(page, caption, {.at = corner + Vec2{size.width / 2, kCaptionHeight / 2}, .size = 13});
    // Only captions wider than the cell are fitted; shorter ones keep their size.
    if (label->getContentSize().width > size.width)
        fitWidth(label, size.width);

    auto* stencil = create<DrawNode>();
    stencil->drawSolidRect({{}, size}, withAlpha(kWhite));
    Node* cell = page->add<ClippingNode>(0, stencil);
    cell->setContentSize(size);
    cell->setPosition(corner + Vec2{0, kCaptionHeight});
    brv::addBackground(cell, kPaper);
    return cell;
}

void ContactSheets::finish() {
    _stage.shoot(format("%s_%02d", _name.c_str(), ++_pages));
    Stage::scene()->removeAllChildren();
    _cellsOnPage = 0;
}

} // namespace gallery
