#pragma once

#include "engine/scene/Node.h"

namespace brv {

/// One cell of a `BRVContainerScrollCollection`. As it is, it makes an empty spacer.
class BRVContainerScrollCollectionElement : public engine::Node {
public:
    /// Takes the cell's size. An override calls this and then builds its content, from nothing: the collection runs
    /// it twice, the first time before the cell has a size.
    virtual void prepare() {
        setContentSize(_cellSize);
        setAnchorPoint(engine::kCentreAnchor);
    }

    /// Told in every step whether the cell lies wholly in view.
    virtual void fullyInside(bool /*inside*/) {}
    /// Told in every step how far the cell is from the middle of the view, in lengths of the view and at most 1.
    virtual void offset(float /*distance*/) {}

    void setScrollCollectionElementSeparator(bool separator) { _separator = separator; }
    bool getScrollCollectionElementSeparator() const { return _separator; }
    void setScrollCollectionElementSize(engine::Size size) { _cellSize = size; }
    engine::Size getScrollCollectionElementSize() const { return _cellSize; }
    void setScrollCollectionElementIndex(std::size_t index) { _index = index; }
    std::size_t getScrollCollectionElementIndex() const { return _index; }

private:
    engine::Size _cellSize;
    std::size_t _index = 0;
    bool _separator = false;
};

} // namespace brv
