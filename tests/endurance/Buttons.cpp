/*
 * Finds which buttons a tap can reach in the running scene. Both queries go from the top down and
 * take a button as covered when one above it swallows touches at the same point. The consent view
 * comes first: while it is open, just its own buttons are returned and the climb is out of reach.
 */
#include "endurance/Buttons.h"

#include "app/GDPRView.h"
#include "app/SPButton.h"
#include "support/Game.h"

#include <algorithm>

using namespace engine;
using brv::BRVNodeButton;

namespace endurance {

namespace {

std::vector<BRVNodeButton*> enabledButtons() {
    return test::findAll<BRVNodeButton>(test::runningScene(), &BRVNodeButton::getTouchEnabled);
}

// A button that does not swallow touches covers nothing below it.
bool takes(const BRVNodeButton* button, Vec2 point) {
    return button->getTouchSwallowTouch() && button->is_inside(button, point);
}

/// It has buttons of another make, and covers everything else.
GDPRView* consentView() {
    for (Node* layer : test::runningScene()->getChildren())
        if (auto* view = dynamic_cast<GDPRView*>(layer))
            return view;
    return nullptr;
}

} // namespace

std::vector<Sprite*> buttonsInReach() {
    if (GDPRView* view = consentView()) {
        const std::vector<SPButton*> buttons = test::findAll<SPButton>(view);
        return {buttons.begin(), buttons.end()};
    }
    const Rect screen{{}, Director::getInstance().getFrameSize()};
    const std::vector<BRVNodeButton*> buttons = enabledButtons();
    std::vector<Sprite*> inReach;
    // The list runs from bottom to top, so going backwards starts on top. The none_of sees just
    // the buttons already passed, which are the ones above this one.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        const Vec2 centre = test::Harness::centreOf(*button);
        const auto covers = [centre](const BRVNodeButton* above) { return takes(above, centre); };
        if (screen.contains(centre) && std::none_of(buttons.rbegin(), button, covers))
            inReach.push_back(*button);
    }
    return inReach;
}

bool isClimbInReach() {
    const LayerGameplayBase* climb = test::Game::climb();
    // The null check has to come first, as the player is reached through climb.
    if (!climb || climb->getPlayer()->getPlayerDead() || Director::getInstance().isInTransition() || consentView())
        return false;
    const Vec2 centre = Director::getInstance().getFrameSize().centre();
    const std::vector<BRVNodeButton*> buttons = enabledButtons();
    // The topmost taker at the centre has to be the climb's own background; another button over it
    // would get the tap.
    const auto taker = std::find_if(buttons.rbegin(), buttons.rend(), [centre](auto* b) { return takes(b, centre); });
    return taker != buttons.rend() && *taker == climb->background_button;
}

} // namespace endurance
