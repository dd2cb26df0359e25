#pragma once

#include "toolkit/widgets/BRVContainerScrollWheel.h"

namespace brv {

/// A wheel that does not coast, but turns one of its pages to a set angle after each touch.
class BRVContainerScrollWheelPages : public BRVContainerScrollWheel {
public:
    void onTouchMove(const TouchData& touch) override;
    void onTouchEnd(const TouchData& touch) override;

    /// Puts the page on the container, at the position that it has.
    void addPage(engine::Node* page);
    /// Where the chosen page stands, in degrees counter-clockwise from the x axis.
    void setPageAngle(float degrees) { page_angle = degrees; }
    /// How far short of that angle an approaching page is still chosen.
    void setPageAngleWidth(float degrees) { page_angle_width = degrees; }

    /// Hears the index of the chosen page.
    void setOnScrollCollectionPagesChange(engine::Callback<int> callback) { _onPageChange = std::move(callback); }
    engine::Callback<int> getOnScrollCollectionPagesChange() const { return _onPageChange; }

private:
    std::size_t incomingPage();

    /// The wheel was last turning clockwise.
    bool page_forward = false;
    float page_angle = 0;
    float page_angle_width = 0;
    std::vector<engine::Ref<engine::Node>> pages;
    engine::Callback<int> _onPageChange;
};

} // namespace brv
