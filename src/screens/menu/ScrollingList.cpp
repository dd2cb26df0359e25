/*
 * Sets up one-column vertical lists, and adjusts buttons so that they can live inside them.
 */
#include "screens/menu/ScrollingList.h"

using namespace engine;

brv::BRVContainerScrollCollection* addScrollingList(Node* parent, Vec2 centre, Size size, unsigned rowsInView) {
    auto* list = parent->add<brv::BRVContainerScrollCollection>();
    list->setScrollSize(size);
    list->setPosition(centre);
    list->setAnchorPoint(kCentreAnchor);
    list->prepare();
    list->setScrollCollectionElementsHorizontal(1);
    list->setScrollCollectionElementsVertical(rowsInView);
    list->setScrollDirection(brv::BRVContainerScroll::VERTICAL);
    list->setScrollMinimalDistanceEnabled(true);
    return list;
}

// Both settings are needed: the button gives up its press once the finger moves, and the touch is
// not swallowed, so the list can follow the same drag.
void shareTouchesWithList(brv::BRVNodeButton* button) {
    button->setButtonMoveCancelEnabled(true);
    button->setTouchSwallowTouch(false);
}
