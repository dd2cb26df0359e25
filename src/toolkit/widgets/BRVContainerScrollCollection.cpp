/*
 * Keeps a list of elements laid out as a grid in a scrolling container, where list order is layout
 * order. Adding, or removing by index, changes the list and then recomputes the centres, to which
 * displaced elements slide. Each update fits the scroll bounds to the first and last element, lets
 * the base class move the container, and then, when scrolling goes one way, tells the elements
 * where they stand. That order matters, so that they hear of the position just reached.
 */
#include "toolkit/widgets/BRVContainerScrollCollection.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace brv {

using namespace engine;

namespace {

constexpr int kSlideTag = 777;
constexpr float kSlideSeconds = 0.25f;
/// The share of its own length that an element may stick out of the view and still be fully inside.
constexpr float kInsideTolerance = 0.05f;
/// How much smaller an element is at one view length from the middle.
constexpr float kShrinkAtFullDistance = 0.2f;

float cellLength(float viewLength, std::uint32_t cells) {
    return viewLength / static_cast<float>(std::max(cells, 1u));
}

/// Lays boxes out in lines. Its x runs along a line, and its y from one line to the next.
class LineFiller {
public:
    explicit LineFiller(std::uint32_t boxesPerLine) : _boxesPerLine(std::max(boxesPerLine, 1u)) {}

    /// Returns the box's centre.
    Vec2 place(Size box, bool takesWholeLine) {
        // An empty line is not closed, since that would move the cursor by the previous line's
        // thickness and leave a gap.
        if (takesWholeLine && _boxesInLine > 0)
            closeLine();
        const Vec2 centre = _cursor + box.centre();
        _cursor.x += box.width;
        _lineThickness = box.height;
        // With two 100 by 50 boxes a line, the centres run (50, 25), (150, 25), (50, 75).
        if (++_boxesInLine == _boxesPerLine || takesWholeLine)
            closeLine();
        return centre;
    }

private:
    void closeLine() {
        _cursor = {0, _cursor.y + _lineThickness};
        _boxesInLine = 0;
    }

    std::uint32_t _boxesPerLine;
    std::uint32_t _boxesInLine = 0;
    float _lineThickness = 0;
    Vec2 _cursor;
};

} // namespace

void BRVContainerScrollCollection::update(float seconds) {
    if (!elements.empty())
        fitBoundsToElements();
    BRVContainerScroll::update(seconds);

    // By index, since an element may change the list when it is told.
    for (std::size_t i = 0; i < elements.size() && scrollsOneWay(); ++i)
        tellPlaceInView(*elements[i]);
}

void BRVContainerScrollCollection::addElement(Element* element, std::size_t index) {
    if (!element)
        return;
    index = std::min(index, elements.size());
    elements.emplace(elements.begin() + static_cast<std::ptrdiff_t>(index), element);
    getContainer()->addChild(element);
    // Sizes the element first, because reposition lays out by bounding boxes. The new element
    // jumps to its place while the others slide.
    reload(index);
    reposition(element);
}

void BRVContainerScrollCollection::remElement(std::size_t index) {
    if (index < elements.size()) {
        elements[index]->removeFromParent();
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    }
    reposition(nullptr);
}

void BRVContainerScrollCollection::remElement(Element* element) {
    if (const std::size_t index = indexOf(element); index < elements.size())
        remElement(index);
}

void BRVContainerScrollCollection::remAll() {
    // The list is emptied before the first removal, so code that reacts to a removal can change it
    // without disturbing this loop.
    for (Element* element : std::exchange(elements, {}))
        element->removeFromParent();
}

void BRVContainerScrollCollection::reload(std::size_t index) {
    Element* element = getElement(index);
    if (!element)
        return;
    // Only once it is prepared does an element say whether it is a separator.
    element->prepare();
    element->setScrollCollectionElementSize(cellSizeOf(*element));
    element->setScrollCollectionElementIndex(index);
    // Prepares again with size and index known, so an element's prepare must bear repeated calls.
    element->prepare();
}

void BRVContainerScrollCollection::reloadAll() {
    for (std::size_t i = 0; i < elements.size(); ++i)
        reload(i);
}

void BRVContainerScrollCollection::reposition(Element* placedAtOnce) {
    const std::vector<Vec2> centres = gridCentres();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Element* element = elements[i];
        element->setScrollCollectionElementIndex(i);
        // A slide under way would pull against the new target; the next one starts from wherever
        // it had got.
        element->stopActionByTag(kSlideTag);
        if (element == placedAtOnce)
            element->setPosition(centres[i]);
        else if (element->getPosition() != centres[i])
            element->runAction(moveTo(kSlideSeconds, centres[i]).eased(ease::sineInOut).tagged(kSlideTag));
    }
}

void BRVContainerScrollCollection::scrollToElement(float fraction, bool immediately, std::size_t index) {
    const Element* element = getElement(index);
    if (!element)
        return;

    // Off until the end, so the updates here and in the two scroll calls leave the elements'
    // scales alone.
    const bool scaling = std::exchange(_scaling, false);
    update(0);
    fraction = fraction > 0 ? std::min(fraction, 1.f) : 0;
    // `fraction` is the spot in the view where the element's centre should land, as far as the
    // bounds allow. In a view 100 high with a range of 200, an element at y -150 and a fraction of
    // 0.5 give a way of -200, hence scroll fraction 1, the bottom end.
    const Vec2 way = element->getPosition() - getContainer()->getContentSize().at(fraction, fraction);
    scrollToX(_x.range() > 0 ? way.x / _x.range() : 1, immediately);
    scrollToY(_y.range() > 0 ? -way.y / _y.range() : 1, immediately);
    _scaling = scaling;
}

float BRVContainerScrollCollection::viewLength() const {
    return getScrollDirection() == HORIZONTAL ? getContentSize().width : getContentSize().height;
}

BRVContainerScrollCollection::Span BRVContainerScrollCollection::spanInView(const Element& element) {
    // The clipper, if there is one, has the same space as the view.
    const Rect box = getContainer()->getNodeToParent().bounds(element.getBoundingBox());
    return getScrollDirection() == HORIZONTAL ? Span{box.minX(), box.maxX()} : Span{box.minY(), box.maxY()};
}

std::size_t BRVContainerScrollCollection::indexOf(const Element* element) const {
    return static_cast<std::size_t>(std::ranges::find(elements, element, &Ref<Element>::get) - elements.begin());
}

Size BRVContainerScrollCollection::cellSizeOf(const Element& element) {
    const Size view = getContainer()->getContentSize();
    const Size cell{cellLength(view.width, _columns), cellLength(view.height, _rows)};
    if (!element.getScrollCollectionElementSeparator())
        return cell;

    // A separator takes the full side across the scroll direction. In a view of 300 by 400 with 3
    // columns and 4 rows, that is 300 by 100 when scrolling vertically and 100 by 400
    // horizontally.
    switch (getScrollDirection()) {
    case VERTICAL: return {view.width, cell.height};
    case HORIZONTAL: return {cell.width, view.height};
    default: return element.getScrollCollectionElementSize();
    }
}

std::vector<Vec2> BRVContainerScrollCollection::gridCentres() {
    std::vector<Vec2> centres(elements.size());
    if (!scrollsOneWay())
        return centres;

    const bool inRows = getScrollDirection() == VERTICAL;
    const float top = getContainer()->getContentSize().height;
    LineFiller lines(inRows ? _columns : _rows);
    std::ranges::transform(elements, centres.begin(), [&](const Element* element) {
        // For horizontal scrolling the sides are swapped going in and back coming out, so lines
        // become columns filled from the top. In a view 200 high with two rows of 100 by 100, the
        // first two centres are (50, 150) and (50, 50).
        const Size box = element->getBoundingBox().size;
        const Vec2 centre =
            lines.place(inRows ? box : Size{box.height, box.width}, element->getScrollCollectionElementSeparator());
        return inRows ? Vec2{centre.x, top - centre.y} : Vec2{centre.y, top - centre.x};
    });
    return centres;
}

void BRVContainerScrollCollection::fitBoundsToElements() {
    const Size view = getContentSize();
    const Rect first = elements.front()->getBoundingBox();
    const Rect last = elements.back()->getBoundingBox();
    // The bounds are container centres at which the content's ends meet the view's. In a view 100
    // high with content from 100 down to -200, y runs from 50 to 250.
    _x.bound_max = first.maxX() - view.width / 2;
    _x.bound_min = 1.5f * view.width - last.maxX();
    _y.bound_min = first.maxY() - view.height / 2;
    _y.bound_max = view.height / 2 - last.minY();
}

void BRVContainerScrollCollection::tellPlaceInView(Element& element) {
    const float view = viewLength();
    const Span span = spanInView(element);
    const float length = span.high - span.low;
    const float tolerance = kInsideTolerance * length;
    // An element stays visible until it is more than its own length beyond the view.
    element.setVisible(span.low <= view + length && span.high >= -length);
    element.fullyInside(span.low >= -tolerance && span.high <= view + tolerance);

    // 0 at the middle of the view. In a view 400 long, an element centred on its edge gives 0.5
    // and, when scaling, a scale of 0.9; the cap keeps the scale at 0.8 or more.
    const float distance = view > 0 ? std::min(std::abs(0.5f - span.middle() / view), 1.f) : 1;
    if (_scaling)
        element.setScale(1 - kShrinkAtFullDistance * distance);
    element.offset(distance);
}

} // namespace brv
