#pragma once

#include "engine/scene/Weak.h"
#include "toolkit/widgets/BRVContainerScrollCollection.h"

namespace brv {

/// A collection that does not coast, but settles on one element after each drag.
class BRVContainerScrollCollectionPages : public BRVContainerScrollCollection {
public:
    void onTouchMove(const TouchData& touch) override;
    void onTouchEnd(const TouchData& touch) override;

    /// Hears the index of the page after every touch, once a page has been chosen.
    void setOnScrollCollectionPagesChange(engine::Callback<int> callback) { _onPageChange = std::move(callback); }
    engine::Callback<int> getOnScrollCollectionPagesChange() const { return _onPageChange; }

private:
    Element* incomingPage();

    /// The content was last moving right.
    bool page_forward_x = false;
    /// The content was last moving up.
    bool page_forward_y = false;
    engine::Weak<Element> current_page;
    engine::Callback<int> _onPageChange;
};

} // namespace brv
