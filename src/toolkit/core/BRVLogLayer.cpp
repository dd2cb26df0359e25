/*
 * Stacks log lines at one of six places on the screen and removes each after its time-out. `log`
 * prepares a label at the starting place, slides the older lines away and then adds the new one.
 * `_lines` holds the lines from oldest to newest, and the tag of a label is what its timed action
 * later uses to find and remove it.
 */
#include "toolkit/core/BRVLogLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "toolkit/core/BRVLog.h"
#include "toolkit/widgets/Builders.h"

#include <algorithm>
#include <limits>

namespace brv {

using namespace engine;

namespace {

/// As a fraction of the screen's smaller side.
constexpr float kMargin = 0.05f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSlideSeconds = 0.25f;
constexpr int kSlideTag = 11;
constexpr int kLineTagCount = 32768;
/// Far more than a screen shows. A flood of lines would otherwise cost ever more time, and use up the tags.
constexpr std::size_t kMostLines = 200;

struct Placement {
    Vec2 position;
    Vec2 anchor = kCentreAnchor;
    /// Older lines go up at 1 and down at -1.
    float slideDirection = 0;
};

Placement placementFor(int position, Size screen, float margin) {
    if (position < BRVLog::BottomLeft || position > BRVLog::TopRight)
        return {};
    const bool atTop = position >= BRVLog::TopLeft;
    // The column is the remainder by 3 and the row the comparison above. `TopCentre` is 4: 4 % 3 =
    // 1 gives 0.5 across, and 4 >= 3 gives 1 upwards, so the anchor is (0.5, 1).
    const Vec2 anchor{0.5f * static_cast<float>(position % BRVLog::TopLeft), atTop ? 1.f : 0.f};
    const Size withinMargins{screen.width - 2 * margin, screen.height - 2 * margin};
    return {Vec2{margin, margin} + withinMargins.at(anchor.x, anchor.y), anchor, atTop ? -1.f : 1.f};
}

} // namespace

Label* BRVLogLayer::log(const std::string& text) {
    const BRVLog& settings = BRVLog::getInstance();
    const float side = std::min(getContentSize().width, getContentSize().height);
    const Placement placement = placementFor(settings.getLogPosition(), getContentSize(), kMargin * side);

    brv_label line;
    line.text = text;
    line.font = "courier";
    line.font_size = side * settings.getLogSizePercentage();
    line.color = settings.getLogColor();
    Label* label = createLabel(line, /*system_font=*/true);
    label->setPosition(placement.position);
    label->setAnchorPoint(placement.anchor);

    // The front is the oldest line. Dropping it before the new one is added keeps the stack at 200
    // or fewer.
    if (_lines.size() == kMostLines)
        removeLine(_lines.front().label->getTag());
    const int tag = drawFreeTag();
    label->runAction(
        sequence({delay(settings.getLogTimeOut()), fadeOut(kFadeSeconds), call([this, tag] { removeLine(tag); })}));

    // The new line is not in `_lines` yet, so it stays at the starting place while the others
    // move.
    if (placement.slideDirection != 0)
        slideLines(placement.slideDirection);
    addChild(label, 0, tag);
    _lines.push_back({label, placement.position});
    return label;
}

int BRVLogLayer::drawFreeTag() const {
    constexpr int kHighest = std::numeric_limits<int>::max();
    // Draws again while the tag is taken. With at most 200 lines among 32768 tags, a free one soon
    // turns up.
    while (true)
        if (const int tag = random::integer(kHighest - kLineTagCount + 1, kHighest); !getChildByTag(tag))
            return tag;
}

void BRVLogLayer::slideLines(float direction) {
    for (auto& [label, destination] : _lines) {
        destination.y += direction * label->getBoundingBox().size.height;
        label->stopActionByTag(kSlideTag);
        label->runAction(moveTo(kSlideSeconds, destination).eased(ease::sineInOut).tagged(kSlideTag));
    }
}

void BRVLogLayer::removeLine(int tag) {
    // A tag whose line has already gone is ignored.
    const auto line = std::ranges::find(_lines, tag, [](const Line& each) { return each.label->getTag(); });
    if (line == _lines.end())
        return;
    line->label->removeFromParent();
    _lines.erase(line);
}

} // namespace brv
