#pragma once

#include "endurance/Dice.h"
#include "support/Game.h"

#include <map>
#include <set>

namespace endurance {

/// Does to the game all that a person, a phone and an ad network can do, in any order and at any moment.
class RandomPlayer {
public:
    RandomPlayer(test::Game& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Makes that many inputs, or the few more that finish a move. Throws if the gems ever fall below zero.
    void play(int inputs);
    /// Lifts every finger and ends any video, as happens sooner or later.
    void letGo();

    /// Each tap, drag, key, trip to the background, ending of a video and jump of the clock is one.
    int inputsMade() const { return _inputs; }

    /// Called whenever the screen may have changed.
    engine::Callback<> onLook;

private:
    void makeMove();
    void wait();
    void look();

    void tapButton();
    void tapAnywhere();
    void tapTwice();
    void drag();
    void moveFinger();
    void pressBack();
    void visitBackground();
    void changeVideos();
    void endVideo();
    void shiftClock();
    void climb();

    engine::Vec2 anywhere();
    engine::Vec2 aim();

    test::Game& _game;
    Dice& _dice;
    int _inputs = 0;
    std::set<int> _fingersDown;
    /// By picture.
    std::map<std::string, int> _timesAimedAt;
};

} // namespace endurance
