// What the frames of a real climb cost.

#include "Measure.h"
#include "Yardstick.h"
#include "support/Game.h"

namespace {

constexpr int kStepsPerYardstick = 8;
constexpr int kGrabsOverGems = 24;

// The timings of one stretch of play. A grab's frame is counted in `whole` and again in one of the
// two grab lists.
struct Frames {
    bench::Timings ownWork;
    bench::Timings whole;
    bench::Timings ofGrabs;
    bench::Timings ofGemGrabs;
    bench::Timings yardstick;
    std::size_t mostDrawCalls = 0;
};

class TimedGame : public test::Game {
public:
    /// Times the frames of `play`.
    Frames time(const std::function<void()>& play) {
        // Drawing once before the timings exist keeps work left over from earlier out of the first
        // frame. noteProgress then starts the clock and records the present rock and gems.
        draw();
        _frames.emplace();
        noteProgress();
        play();
        // Taking the timings out leaves _frames empty, so later steps run without being timed.
        return *std::exchange(_frames, std::nullopt);
    }

    void step(float seconds) override {
        if (!_frames)
            return Game::step(seconds);

        const double update = bench::millisecondsOf([&] { Game::step(seconds); });
        // A tap is handled before the step, so a frame counts from the end of the last one.
        const double sinceLastFrame = _sinceLastFrame.milliseconds();
        // With 2 ms for a tap, 3 for the update, 1 for this walk and 4 for drawing, ownWork gets 3
        // + 1 = 4 and whole gets 5 + 1 + 4 = 10.
        const double walk = bench::millisecondsOf(
            [this] { _frames->mostDrawCalls = std::max(_frames->mostDrawCalls, record().batches.size()); });
        _frames->ownWork.add(update + walk);

        const double whole = sinceLastFrame + walk + bench::millisecondsOf([this] { draw(); });
        _frames->whole.add(whole);
        // Only the frame in which a new rock is first held counts as a grab. A changed number of
        // gems since the last frame sorts it among the gem grabs.
        if (heldRock() && heldRock() != _heldRock)
            (GameData::general.gems == _gems ? _frames->ofGrabs : _frames->ofGemGrabs).add(whole);
        if (director().scheduler().currentStep() % kStepsPerYardstick == 0)
            _frames->yardstick.measure([this] { _yardstick.draw(); });
        // This restarts the clock after the yardstick has been drawn, so that its time does not
        // fall into the next frame.
        noteProgress();
    }

private:
    /// A grab takes effect when the hand arrives, a few frames after the tap. Until then this is null.
    static const ObjectGameplayRock* heldRock() {
        const ObjectGameplayRock* rock = climb()->getCurrentRock();
        return rock && climb()->getPlayer()->getPosition() == rock->getPosition() ? rock : nullptr;
    }

    void noteProgress() {
        _heldRock = heldRock();
        _gems = GameData::general.gems;
        _sinceLastFrame = {};
    }

    std::optional<Frames> _frames;
    bench::Stopwatch _sinceLastFrame;
    const ObjectGameplayRock* _heldRock = nullptr;
    int _gems = 0;
    bench::Yardstick _yardstick;
};

/// The main path has few gems of its own, so every other rock is given one.
void climbOverGems(test::Game& game) {
    for (int grab = 0; grab < kGrabsOverGems; ++grab) {
        // The rock must become a gem before it is grabbed. Even numbers are chosen, which makes at
        // most 12 of the 24.
        if (ObjectGameplayRock* next = game.climber.nextRock(); next && grab % 2 == 0)
            next->setAsGem(/*taken=*/false);
        game.require(game.climber.grabNext(), "a grab");
    }
}

void climbFrames(benchmark::State& state) {
    TimedGame game;
    game.launchToMenu([] { GameData::mountains.mountain_index = 2; });

    Frames gems;
    Frames climb;
    for ([[maybe_unused]] auto once : state) {
        game.require(game.climber.start(), "the start");
        gems = game.time([&] { climbOverGems(game); });
        // This climb goes on from where the gem grabs ended, and its timings are kept apart from
        // theirs.
        climb = game.time([&] {
            game.require(game.climber.climbToTop(), "the top");
            game.advance(1);
        });
    }

    const double whole = climb.whole.median();
    bench::report(state, "the game's own work in a frame of a climb, median (ms)", climb.ownWork.median(), 0.2);
    bench::report(state, "the same, 99th percentile (ms)", climb.ownWork.percentile(99), 1);
    bench::report(state, "most draw calls in a frame of a climb",
                  static_cast<double>(std::max(climb.mostDrawCalls, gems.mostDrawCalls)), 60);
    bench::report(state, "a whole frame of a climb, median (ms)", whole);
    bench::report(state, "the same, longest (ms)", climb.whole.percentile(100));
    bench::report(state, "a frame of four full-screen blended quads (ms)", climb.yardstick.median());
    bench::report(state, "a frame of a climb against the four quads (times)", whole / climb.yardstick.median(), 1.5);
    bench::report(state, "the frame of a grab against the median frame (times)", climb.ofGrabs.median() / whole, 2);
    // Gem grabs are set against the median of their own stretch, not against that of the climb to
    // the top.
    bench::report(state, "the same with a gem and its save (times)", gems.ofGemGrabs.median() / gems.whole.median(), 2);
}

// Each pass overwrites both sets of timings, so with more passes only the last would be reported.
BENCHMARK(climbFrames)->Iterations(1);

} // namespace
