#include "endurance/WayBack.h"

#include "app/GDPRView.h"
#include "endurance/Buttons.h"
#include "gameplay/map/generator/RockRules.h"
#include "gameplay/objects/Metre.h"

using namespace engine;

namespace endurance {

namespace {

constexpr float kSecondsPerTry = 0.5f;
/// The longest way, from the last rock over the summit to the foot of the next mountain, takes a quarter of these.
constexpr int kMostTries = 240;

/// The pictures of the buttons that lead out of a screen, the most direct first.
constexpr std::array kExits{"button_close", "button_ok",         "button_back",    "quit/button_no.png",
                            "button_play",  "button_over_leave", "button_restart", "button_mountain_chest"};

const Sprite* findExit() {
    if (test::find<GDPRView>()) {
        const Sprite* unticked = test::findPicture("GDPRView/accept.png");
        return unticked ? unticked : test::findPicture("GDPRView/ok.png");
    }
    const std::vector<Sprite*> buttons = buttonsInReach();
    for (const char* exit : kExits)
        for (const Sprite* button : buttons)
            if (test::pictureOf(button).find(exit) != std::string::npos)
                return button;
    return nullptr;
}

/// Not only along the main path: he may hang on a side branch, or on a wall that is no longer quite as it was made.
bool grabAnotherRock(test::Game& game) {
    if (game.climber.grabNext())
        return true;
    if (!isClimbInReach())
        return false;
    const Vec2 held = game.climb()->getCurrentRock()->getPosition();
    for (const ObjectGameplayRock* rock : game.climb()->getActiveRocks()) {
        const float offCircle = std::abs(held.distance(rock->getPosition()) - kStride * metre());
        if (!rock->getRockBroken() && offCircle < rock->getBoundingBox().size.width / 2 + kReachBeyondRock * metre())
            return game.climber.grab(rock, test::TestClimber::Timing::Early);
    }
    return false;
}

} // namespace

void returnToClimb(test::Game& game) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (isClimbInReach() && !game.climb()->getCurrentRock()->getRockFinal() && grabAnotherRock(game))
            return;
        // A screen without an exit wants taps: to break a box, to decline an offer, to go on.
        if (const Sprite* exit = findExit())
            game.tap(exit);
        else
            game.climber.tapScreen();
        game.advance(kSecondsPerTry);
    }
    game.require(false, "a way back to a climb");
}

} // namespace endurance
