#include "endurance/RandomPlayer.h"

#include "endurance/Buttons.h"

using namespace engine;
using Outcome = test::ScriptedAds::Outcome;
using Timing = test::TestClimber::Timing;

namespace endurance {

namespace {

constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;
constexpr int kYear = 365 * kDay;
constexpr int kFingers = 3;
/// More than any wall of the first mountains takes.
constexpr int kGrabsToTheTop = 200;

} // namespace

void RandomPlayer::play(int inputs) {
    for (const int goal = _inputs + inputs; _inputs < goal;) {
        makeMove();
        ++_inputs;
        look();
        wait();
    }
}

void RandomPlayer::letGo() {
    for (const int finger : std::exchange(_fingersDown, {}))
        _game.touchUp(anywhere(), finger);
    endVideo();
    _game.ads.outcome = _dice.pick({Outcome::Pays, Outcome::Fails});
}

void RandomPlayer::makeMove() {
    struct Move {
        std::size_t percent;
        void (RandomPlayer::*make)();
    };
    static constexpr Move kMoves[] = {{44, &RandomPlayer::tapButton},  {12, &RandomPlayer::tapAnywhere},
                                      {8, &RandomPlayer::tapTwice},    {5, &RandomPlayer::drag},
                                      {10, &RandomPlayer::moveFinger}, {4, &RandomPlayer::pressBack},
                                      {2, &RandomPlayer::shiftClock},  {2, &RandomPlayer::visitBackground},
                                      {3, &RandomPlayer::endVideo},    {3, &RandomPlayer::changeVideos},
                                      {7, &RandomPlayer::climb}};

    std::size_t roll = _dice.below(100);
    const Move* move = kMoves;
    for (; roll >= move->percent; ++move)
        roll -= move->percent;
    (this->*move->make)();
}

/// Often not at all, since faults hide between two inputs of one frame; and not always at a steady frame rate.
void RandomPlayer::wait() {
    const float stepSeconds = _dice.pick({test::kStepSeconds, 0.004f, 0.05f, 0.1f, 0.1f});
    const int steps = _dice.pick({0, 0, 1, 1, 2, 4, 8, 16});
    for (int i = 0; i < steps; ++i)
        _game.step(stepSeconds);
    if (steps > 0)
        look();
}

void RandomPlayer::look() {
    _game.require(GameData::general.gems >= 0, "no fewer than 0 gems");
    onLook();
}

void RandomPlayer::tapButton() {
    _game.tap(aim());
}

void RandomPlayer::tapAnywhere() {
    _game.tap(anywhere());
}

void RandomPlayer::tapTwice() {
    const Vec2 point = aim();
    _game.tap(point);
    for (int steps = _dice.between(0, 6); steps > 0; --steps)
        _game.step();
    _game.tap(point);
}

void RandomPlayer::drag() {
    const Vec2 from = _dice.oneIn(2) ? aim() : anywhere();
    const Vec2 to = anywhere();
    _game.drag(from, to, 0.2f * _dice.unit());
}

/// These fingers stay down through other moves, and so through changes of screen.
void RandomPlayer::moveFinger() {
    const int finger = _dice.between(0, kFingers - 1);
    const Vec2 point = aim();
    if (_fingersDown.insert(finger).second)
        return _game.touchDown(point, finger);
    if (_dice.oneIn(3))
        return _game.touchMove(point, finger);
    _fingersDown.erase(finger);
    if (_dice.oneIn(4))
        return _game.director().input().touchCancelled({finger, point});
    _game.touchUp(point, finger);
}

void RandomPlayer::pressBack() {
    _game.pressBack();
}

void RandomPlayer::visitBackground() {
    _game.application.enterBackground();
    if (_dice.oneIn(2))
        endVideo();
    if (_dice.oneIn(4))
        shiftClock();
    _game.step();
    _game.application.enterForeground();
}

void RandomPlayer::changeVideos() {
    _game.ads.videoAvailable = !_dice.oneIn(5);
    _game.ads.outcome =
        _dice.pick({Outcome::Pays, Outcome::Pays, Outcome::ClosedEarly, Outcome::Fails, Outcome::Stalls});
}

/// Whether or not one is playing: an ad network may report twice.
void RandomPlayer::endVideo() {
    _game.ads.finish(_dice.pick({Outcome::Pays, Outcome::Pays, Outcome::ClosedEarly, Outcome::Fails}));
}

/// The longest jumps lead to before 1970 and past 2038.
void RandomPlayer::shiftClock() {
    const int seconds = _dice.oneIn(40) ? 60 * kYear : _dice.pick({5, kMinute, 10 * kMinute, kDay / 4, 2 * kDay});
    _game.shiftCalendar(_dice.oneIn(3) ? -seconds : seconds);
}

/// Random taps never get far up a wall.
void RandomPlayer::climb() {
    const int grabs = _dice.oneIn(6) ? kGrabsToTheTop : _dice.between(1, 8);
    int made = 0;
    while (made < grabs && isClimbInReach() && _game.climber.grabNext(_dice.pick({Timing::Early, Timing::Exact}))) {
        ++made;
        look();
    }
    if (made == 0)
        return tapButton();
    _inputs += made - 1;
}

Vec2 RandomPlayer::anywhere() {
    const float x = _dice.unit();
    return _game.director().getFrameSize().at(x, _dice.unit());
}

/// Of two buttons, the less worn: that leads deep into the screens sooner.
Vec2 RandomPlayer::aim() {
    std::vector<Sprite*> buttons = buttonsInReach();
    // Drawing and storing a picture to share takes as long as hundreds of other inputs.
    if (!_dice.oneIn(20))
        std::erase_if(buttons, [](const Sprite* button) {
            return test::pictureOf(button).find("button_share") != std::string::npos;
        });
    if (buttons.empty())
        return anywhere();
    const auto wear = [this](const Sprite* button) -> int& { return _timesAimedAt[test::pictureOf(button)]; };
    const Sprite* one = _dice.pick(buttons);
    const Sprite* other = _dice.pick(buttons);
    const Sprite* chosen = wear(one) <= wear(other) ? one : other;
    ++wear(chosen);
    return _game.centreOf(chosen);
}

} // namespace endurance
