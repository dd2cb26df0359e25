#include "toolkit/widgets/BRVContainerScrollWheelPages.h"

namespace brv {

using namespace engine;

void BRVContainerScrollWheelPages::addPage(Node* page) {
    getContainer()->addChild(page);
    pages.emplace_back(page);
}

void BRVContainerScrollWheelPages::onTouchMove(const TouchData& touch) {
    BRVContainerScrollWheel::onTouchMove(touch);
    page_forward = _turn.velocity >= 0;
}

void BRVContainerScrollWheelPages::onTouchEnd(const TouchData& touch) {
    BRVContainerScrollWheel::onTouchEnd(touch);
    if (!pages.empty()) {
        const std::size_t index = incomingPage();
        const Vec2 arm = pages[index]->getPosition() - getContainer()->getContentSize().centre();
        scrollToAngle(angleOf(arm) - page_angle, /*immediately=*/false);
        _onPageChange(static_cast<int>(index));
    }
    _turn.velocity = 0;
}

std::size_t BRVContainerScrollWheelPages::incomingPage() {
    const Vec2 axle = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const float low = page_forward ? page_angle : page_angle - page_angle_width;

    std::size_t chosen = page_forward ? 0 : pages.size() - 1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const float angle = angleOf(getContainer()->convertToWorldSpace(pages[i]->getPosition()) - axle);
        if (angle >= low && angle <= low + page_angle_width)
            chosen = i;
    }
    return chosen;
}

} // namespace brv
