#pragma once

#include "toolkit/widgets/BRVContainerScroll.h"
#include "toolkit/widgets/BRVContainerScrollCollectionElement.h"

namespace brv {

/// A scroll area filled with a grid of elements: in rows when it scrolls vertically, in columns when horizontally.
/// Indices past the end, null elements and elements that are not in the list are ignored.
class BRVContainerScrollCollection : public BRVContainerScroll {
public:
    using Element = BRVContainerScrollCollectionElement;

    static BRVContainerScrollCollection* create() { return engine::create<BRVContainerScrollCollection>(); }

    void update(float seconds) override;

    void addElement(Element* element) { addElement(element, elements.size()); }
    void addElement(Element* element, std::size_t index);
    void remElement(std::size_t index);
    void remElement(Element* element);
    void remAll();

    /// Gives the element its size and index, and has it build itself again.
    void reload(std::size_t index);
    void reload(Element* element) { reload(indexOf(element)); }
    void reloadAll();
    /// Slides every element to its place in the grid, except `placedAtOnce`, which may be null.
    void reposition(Element* placedAtOnce);

    std::vector<Element*> getElements() const { return {elements.begin(), elements.end()}; }
    Element* getElement(std::size_t index) const { return index < elements.size() ? elements[index].get() : nullptr; }
    std::size_t getElementCount() const { return elements.size(); }

    /// Brings the element to `fraction` of the way from the view's left or bottom edge, as far as the range allows.
    void scrollToElement(float fraction, bool immediately, std::size_t index);
    void scrollToElement(float fraction, bool immediately, Element* element) {
        scrollToElement(fraction, immediately, indexOf(element));
    }

    // Without these, a literal index of 0 could as well be a null element.
    void remElement(int index) { remElement(static_cast<std::size_t>(index)); }
    void reload(int index) { reload(static_cast<std::size_t>(index)); }
    void scrollToElement(float fraction, bool immediately, int index) {
        scrollToElement(fraction, immediately, static_cast<std::size_t>(index));
    }

    /// How many cells fill the view's width.
    void setScrollCollectionElementsHorizontal(std::uint32_t count) { _columns = count; }
    std::uint32_t getScrollCollectionElementsHorizontal() const { return _columns; }
    /// How many cells fill the view's height.
    void setScrollCollectionElementsVertical(std::uint32_t count) { _rows = count; }
    std::uint32_t getScrollCollectionElementsVertical() const { return _rows; }
    /// Whether elements shrink with their distance from the middle of the view.
    void setScrollCollectionScaling(bool scaling) { _scaling = scaling; }
    bool getScrollCollectionScaling() const { return _scaling; }

protected:
    /// A stretch along the direction of scrolling, measured from the view's left or bottom edge.
    struct Span {
        float low;
        float high;

        float middle() const { return (low + high) / 2; }
    };

    bool scrollsOneWay() const { return getScrollDirection() == HORIZONTAL || getScrollDirection() == VERTICAL; }
    float viewLength() const;
    Span spanInView(const Element& element);

private:
    std::size_t indexOf(const Element* element) const;
    engine::Size cellSizeOf(const Element& element);
    std::vector<engine::Vec2> gridCentres();
    void fitBoundsToElements();
    void tellPlaceInView(Element& element);

    std::vector<engine::Ref<Element>> elements;
    std::uint32_t _columns = 0;
    std::uint32_t _rows = 0;
    bool _scaling = false;
};

} // namespace brv
