/*
 * Runs the engine by standing in for its clock and its shell, and keeps what it logs or shows for
 * the tests to read. Game time is the sum of the seconds given to `step`, which the other ways to
 * pass time call. Touches and keys go straight to the director's input, without a step of their
 * own except in `drag`. Drawing first records a draw list and then, only when pixels are wanted,
 * hands it to the GPU.
 */
#include "support/Harness.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace engine;

namespace test {

namespace {

// Rounds to the nearest whole step: 0.1 s gives 6 steps, and 0.005 s gives none at all.
int stepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds / kStepSeconds));
}

} // namespace

std::string makeTemporaryFolder() {
    // `mkdtemp` replaces the six X's in place, so the string ends up holding the real name.
    std::string path = std::filesystem::temp_directory_path() / "tarno-test-XXXXXX";
    if (!::mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
    return path;
}

struct Harness::Screen {
    Renderer renderer;
    std::optional<Framebuffer> target;
};

Harness::Harness(const HarnessOptions& options) : _screen(std::make_unique<Screen>()) {
    // Never set back, so a second harness throws even when the first is already gone.
    static bool used = false;
    if (std::exchange(used, true))
        throw std::logic_error("each test needs a process of its own: use ctest, or --gtest_filter with one name");

    if (options.dataFolder.empty())
        _temporaryFolder = makeTemporaryFolder();
    files::setWritablePath(options.dataFolder.empty() ? _temporaryFolder : options.dataFolder);
    files::setAssetRoot(TARNO_ASSETS_DIR);
    files::setSearchPaths({"HD", "files/animations", "files/animations/HD"});

    // The sink holds `this`, so the destructor has to replace it. The line is copied first, which
    // also gives `puts` the terminator that a view may lack.
    setLogSink([this, echo = std::getenv("TARNO_TEST_LOG") != nullptr](std::string_view line) {
        logLines.emplace_back(line);
        if (echo)
            std::puts(logLines.back().c_str());
    });
    // The generator, the clock and the shell are in place before the first scene is made, so that
    // nothing in it starts from real time or chance.
    random::seed(options.seed);
    Clock::replace(this);
    Shell::install(this);

    director().setFrameSize(options.frame);
    director().replaceScene(create<Scene>());
}

Harness::~Harness() {
    // The framebuffer and the renderer go first, while the GPU is still up. The clock and the
    // shell are taken out last, because both point at this object.
    _screen.reset();
    director().shutDown();
    Gpu::shutDown();
    Shell::install(nullptr);
    Clock::replace(nullptr);
    // Some singletons save as the process ends, when their folder is gone; that is not worth a line.
    setLogSink([](std::string_view) {});
    // Only a folder made here is deleted; one that the caller named stays, with its saves.
    if (!_temporaryFolder.empty())
        std::filesystem::remove_all(_temporaryFolder);
}

void Harness::step(float seconds) {
    // The clock moves before the director does, so code that runs in the step reads the time at
    // its end.
    _elapsed += seconds;
    director().step(seconds);
}

void Harness::advance(float seconds) {
    for (int left = stepsIn(seconds); left > 0; --left)
        step();
}

bool Harness::advanceUntil(const std::function<bool()>& condition, float limit) {
    // Checks before each step and once more after the last: the default 30 s allow 1800 steps, and
    // a limit of 0 still checks once.
    for (int left = stepsIn(limit); left > 0; --left) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

bool Harness::waitUntil(const std::function<bool()>& condition, float limit) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<float>(limit);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        // A step of no length lets the director run without moving game time, while the short
        // sleep leaves the processor to the other thread.
        step(0);
    }
    return true;
}

void Harness::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, even for a drag of 0 s. A drag of 0.1 s makes six moves: the third is
    // halfway, and the last is exactly at `to`, where the finger lifts.
    const int steps = std::max(stepsIn(seconds), 1);
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        step();
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    touchUp(to);
}

void Harness::pressKey(KeyCode code) {
    director().input().keyPressed(code);
    director().input().keyReleased(code);
}

Vec2 Harness::centreOf(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().centre());
}

DrawList Harness::record() {
    const Size frame = director().getFrameSize();
    _screen->renderer.begin({static_cast<int>(frame.width), static_cast<int>(frame.height)});
    director().draw(_screen->renderer);
    return _screen->renderer.drawList();
}

void Harness::draw() {
    Gpu& gpu = Gpu::getInstance();
    const DrawList list = record();
    // Made on the first drawing and kept for later ones, after the GPU instance has been fetched.
    if (!_screen->target)
        _screen->target.emplace(list.size);
    gpu.drawFrame(list, list.size);
    gpu.finish();
    _screen->renderer.end();
}

Image Harness::screenshot() {
    draw();
    return _screen->target->read();
}

Color4 Harness::colorAt(const Image& shot, Vec2 point) {
    // World space counts y from the bottom and the image counts rows from the top: in a shot 1280
    // high, y = 0 is row 1279. The point has to lie inside the shot.
    return shot.at(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
}

int Harness::countLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logLines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

std::int64_t Harness::readEpochMilliseconds() const {
    // `shiftCalendar` moves this clock alone; the steady one shows just the time stepped.
    return _calendarStart + std::llround(_elapsed * 1000);
}

void Harness::showMessageBox(const std::string& text, const std::string& title) {
    messageBoxes.push_back(title + ": " + text);
}

} // namespace test
