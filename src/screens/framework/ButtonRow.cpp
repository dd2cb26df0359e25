/*
 * Lays out up to three buttons in shares of the content node's size and can fly them in from
 * below. The middle button is placed first, and the side ones take their height and distance from
 * its box.
 */
#include "screens/framework/ButtonRow.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {
constexpr float kFlySeconds = 0.25f;
}

void ButtonRow::flyUp() const {
    for (brv::BRVNodeButton* button : all()) {
        // Read before the button is moved, as this is where the flight must end.
        const Vec2 home = button->getPosition();
        // Done at once, not as part of the action, so that the small buttons wait out of sight
        // during their delay.
        button->setPositionY(-0.5f * button->getBoundingBox().size.height);
        button->runAction(
            sequence({delay(button == middle ? 0 : kSideDelay), moveTo(kFlySeconds, home).eased(ease::backOut)}));
    }
}

ButtonRow addButtonRow(Node* content, const RowButton& middle, const RowButton& left, const RowButton& right) {
    brv::BRVNodeButton* main = addMainButton(content, middle);
    const Rect box = main->getBoundingBox();
    const float width = content->getContentSize().width;
    const float gap = 0.02f * width;
    const auto addBeside = [&](const RowButton& button, float x, float anchorX) {
        return brv::addButton(
            content, button.picture,
            {.at = {x, box.midY()}, .anchor = {anchorX, 0.5f}, .width = 0.15f * width, .centre = true}, button.release);
    };
    // On content 1000 wide the gap is 20. If the middle box runs from 390 to 610, the left button
    // ends at 370 and the right one starts at 630, because their anchors sit on the edges that
    // face the middle.
    return {main, addBeside(left, box.minX() - gap, 1), addBeside(right, box.maxX() + gap, 0)};
}

brv::BRVNodeButton* addMainButton(Node* content, const RowButton& button) {
    const Size size = content->getContentSize();
    // The height mixes both dimensions: content of 1000 by 1600 gives 608 - 350 = 258, so narrower
    // content puts the button higher.
    return brv::addButton(
        content, button.picture,
        {.at = {0.5f * size.width, 0.38f * size.height - 0.35f * size.width}, .width = 0.22f * size.width},
        button.release);
}
