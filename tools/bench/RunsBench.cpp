// Run after run, each a short climb, a fall, the game over and a restart. Nothing should pile up.

#include "Measure.h"
#include "OnDesktop.h"
#include "support/Game.h"

#include <unistd.h>

#include <fstream>

using namespace engine;

namespace {

constexpr int kFewRuns = 20;
constexpr int kManyRuns = 200;
constexpr int kGrabsPerRun = 3;
constexpr float kSecondsBetweenFrames = 5;
/// What counts as level. One node or 25 KB left behind by each run would exceed it.
constexpr double kMostGrowth = 1.03;

/// Both vary a little from run to run, with the scenery and the pictures at hand.
struct Footprint {
    double megabytes = 0;
    int nodes = 0;
};

double residentMegabytes() {
    double reservedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * ::getpagesize() / 1e6;
}

/// The most that any of the runs leaves, back on the menu.
Footprint play(test::Game& game, int runs) {
    Footprint most;
    for (int run = 0; run < runs; ++run) {
        game.playToGameOver(kGrabsPerRun);
        game.advance(1);
        game.tapPicture("button_restart");
        game.awaitScene();
        game.advance(1);
        game.logLines.clear();
        most = {std::max(most.megabytes, residentMegabytes()), std::max(most.nodes, Node::liveCount())};
    }
    return most;
}

void runAfterRun(benchmark::State& state) {
    test::Game game;
    const bench::OnDesktop desktop(kSecondsBetweenFrames);
    game.launchToMenu([] { GameData::mountains.mountain_index = 2; });

    Footprint few;
    Footprint many;
    for ([[maybe_unused]] auto once : state) {
        few = play(game, kFewRuns);
        many = play(game, kManyRuns - kFewRuns);
    }

    const auto reportGrowth = [&](const char* what, double before, double after) {
        bench::report(state, format("%s after %d runs", what, kFewRuns), before);
        bench::report(state, format("%s after %d runs", what, kManyRuns), after);
        bench::report(state, "growth (times)", after / before, kMostGrowth);
    };
    reportGrowth("live nodes", few.nodes, many.nodes);
    reportGrowth("resident memory (MB)", few.megabytes, many.megabytes);
}

BENCHMARK(runAfterRun)->Iterations(1);

} // namespace
