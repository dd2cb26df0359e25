#pragma once

#include "toolkit/widgets/BRVContainerScrollCollectionElement.h"

namespace brv {

/// A thin element that takes a whole row or column.
class BRVContainerScrollCollectionElementSeparator : public BRVContainerScrollCollectionElement {
public:
    void prepare() override {
        BRVContainerScrollCollectionElement::prepare();
        engine::Size size = getScrollCollectionElementSize();
        (size.width > size.height ? size.height : size.width) *= _thickness;
        setContentSize(size);
        setScrollCollectionElementSeparator(true);
    }

    /// The thickness, as a fraction of the cell's smaller side.
    void setScrollCollectionElementSeparatorSize(float fraction) { _thickness = fraction; }
    float getScrollCollectionElementSeparatorSize() const { return _thickness; }

private:
    float _thickness = 0.1f;
};

} // namespace brv
