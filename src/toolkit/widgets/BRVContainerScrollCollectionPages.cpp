#include "toolkit/widgets/BRVContainerScrollCollectionPages.h"

namespace brv {

void BRVContainerScrollCollectionPages::onTouchMove(const TouchData& touch) {
    BRVContainerScrollCollection::onTouchMove(touch);
    page_forward_x = _x.velocity > 0;
    page_forward_y = _y.velocity > 0;
}

void BRVContainerScrollCollectionPages::onTouchEnd(const TouchData& touch) {
    const bool dragged = touch_passed;
    BRVContainerScrollCollection::onTouchEnd(touch);

    if (dragged && getElementCount() > 0)
        current_page = scrollsOneWay() ? incomingPage() : nullptr;
    if (Element* page = current_page) {
        scrollToElement(0.5f, /*immediately=*/false, page);
        _onPageChange(static_cast<int>(page->getScrollCollectionElementIndex()));
    }
    _x.velocity = _y.velocity = 0;
}

BRVContainerScrollCollectionElement* BRVContainerScrollCollectionPages::incomingPage() {
    const bool horizontal = getScrollDirection() == HORIZONTAL;
    const bool forward = horizontal ? page_forward_x : page_forward_y;
    // Pages come in over the edge that the content is moving away from.
    const float edge = forward ? 0 : viewLength();

    // The list runs rightwards but downwards, so moving forward leads to opposite ends of it.
    Element* page = getElement(forward == horizontal ? 0 : getElementCount() - 1);
    for (Element* element : getElements())
        if (std::abs(spanInView(*element).middle() - edge) <= viewLength() / 2)
            page = element;
    return page;
}

} // namespace brv
