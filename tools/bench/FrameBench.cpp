// What a frame of the real game costs, in a climb and on its screens, against a frame of four full-screen blended
// pictures that is drawn in between.

#include "Measure.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "support/Game.h"

using namespace engine;

namespace {

constexpr int kYardstickQuads = 4;
/// Every grab is drawn, but only a sample of the other frames, which keeps the run short.
constexpr int kStepsPerSample = 8;
constexpr float kSecondsOnEachScreen = 2;
constexpr int kGrabs = 24;

struct Frames {
    /// Of a whole frame, in frames of the yardstick.
    double cost() { return whole.median() / yardstick.median(); }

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
        draw();
        _frames.emplace();
        noteProgress();
        play();
        return *std::exchange(_frames, std::nullopt);
    }

    void step(float seconds) override {
        if (!_frames)
            return Game::step(seconds);

        const double update = bench::millisecondsOf([&] { Game::step(seconds); });
        // A tap is handled before the step, so a frame counts from the end of the last one.
        const double sinceLastFrame = _sinceLastFrame.milliseconds();
        const double walk = bench::millisecondsOf(
            [this] { _frames->mostDrawCalls = std::max(_frames->mostDrawCalls, record().batches.size()); });
        _frames->ownWork.add(update + walk);

        const auto finishFrame = [&] { return sinceLastFrame + walk + bench::millisecondsOf([this] { draw(); }); };
        if (heldRock() && heldRock() != _heldRock) {
            (GameData::general.gems == _gems ? _frames->ofGrabs : _frames->ofGemGrabs).add(finishFrame());
        } else if (director().scheduler().currentStep() % kStepsPerSample == 0) {
            _frames->whole.add(finishFrame());
            _frames->yardstick.measure([this] { drawYardstick(); });
        }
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

    void drawYardstick() {
        const Rect screen{{}, kScreen.toSize()};
        _renderer.begin(kScreen);
        for (int i = 0; i < kYardstickQuads; ++i)
            _renderer.drawPicture({}, screen, _veil, screen, {});
        Gpu::getInstance().drawFrame(_renderer.drawList(), kScreen);
        Gpu::getInstance().finish();
    }

    static constexpr PixelSize kScreen{720, 1280};

    std::optional<Frames> _frames;
    bench::Stopwatch _sinceLastFrame;
    const ObjectGameplayRock* _heldRock = nullptr;
    int _gems = 0;

    Renderer _renderer;
    std::shared_ptr<Texture> _veil = std::make_shared<Texture>(
        Image{kScreen.width, kScreen.height,
              std::vector<Color4>(std::size_t{kScreen.width} * kScreen.height, {90, 140, 200, 128})});
};

/// The main path has few gems of its own, so every other rock is given one.
void climbOverGems(test::Game& game) {
    for (int grab = 0; grab < kGrabs; ++grab) {
        if (ObjectGameplayRock* next = game.climber.nextRock(); next && grab % 2 == 0)
            next->setAsGem(/*taken=*/false);
        game.require(game.climber.grabNext(), "a grab");
    }
}

void gameFrames(benchmark::State& state) {
    TimedGame game;
    game.launchToMenu([] { GameData::mountains.mountain_index = 2; });

    Frames climb;
    double busiestScreen = 0;
    const auto timeScreen = [&] {
        busiestScreen = std::max(busiestScreen, game.time([&] { game.advance(kSecondsOnEachScreen); }).cost());
    };
    for ([[maybe_unused]] auto once : state) {
        timeScreen();
        game.playToGameOver(3);
        timeScreen();
        game.tapPicture("restart");
        game.awaitScene();

        game.require(game.climber.start(), "the start");
        climb = game.time([&] { climbOverGems(game); });
        game.require(game.climber.climbToTop(), "the top");
        game.awaitNode<LayerUIFullscreenMountainBox>();
        game.advance(1);
        timeScreen();
    }

    const double whole = climb.whole.median();
    bench::report(state, "the game's own work in a frame of a climb, median (ms)", climb.ownWork.median(), 0.2);
    bench::report(state, "the same, 99th percentile (ms)", climb.ownWork.percentile(99), 1);
    bench::report(state, "most draw calls in a frame of a climb", static_cast<double>(climb.mostDrawCalls), 60);
    bench::report(state, "a whole frame of a climb (ms)", whole);
    bench::report(state, "a frame of four full-screen blended quads (ms)", climb.yardstick.median());
    bench::report(state, "a frame of a climb against the four quads (times)", climb.cost(), 1.5);
    bench::report(state, "the busiest screen against the four quads (times)", busiestScreen, 2.5);
    bench::report(state, "the frame of a grab against the median frame (times)", climb.ofGrabs.median() / whole, 2);
    bench::report(state, "the same with a gem and its save (times)", climb.ofGemGrabs.median() / whole, 2);
}

BENCHMARK(gameFrames)->Iterations(1);

} // namespace
