#pragma once

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/services/Shell.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

constexpr float kStepSeconds = 1.f / 60;

/// Returns the path of a new, empty folder.
std::string makeTemporaryFolder();

struct HarnessOptions {
    engine::Size frame{720, 1280};
    std::uint32_t seed = 1;
    /// The folder for saves. When empty, the harness makes a fresh one and deletes it at the end.
    std::string dataFolder;
};

/// Hosts the real engine without a display: an empty scene, a fresh data folder, a seeded generator, and a clock that
/// moves only when told to. The game's singletons cannot be reset, so a process can have only one harness.
/// Set TARNO_TEST_LOG to see the log.
class Harness : private engine::Clock, private engine::Shell {
public:
    explicit Harness(const HarnessOptions& options = {});
    ~Harness() override;

    static engine::Director& director() { return engine::Director::getInstance(); }
    static engine::Scene* scene() { return director().getRunningScene(); }

    // Time

    /// One step of the game, of any length. All other ways to pass time come through here.
    virtual void step(float seconds = kStepSeconds);
    /// As many steps of 1/60 s as come nearest to `seconds`.
    void advance(float seconds);
    /// Steps until the condition holds, for at most `limit` seconds of game time, and returns whether it does.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, float limit = 30);
    /// The same for something that another thread brings about, such as a server's answer: the limit is real time,
    /// and game time stands still.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit = 30);
    /// Sets the calendar clock forward or back, as when the game was closed for a while.
    void shiftCalendar(std::int64_t seconds) { _calendarStart += seconds * 1000; }

    // Input, in world space

    void touchDown(engine::Vec2 point, int id = 0) { director().input().touchBegan({id, point}); }
    void touchMove(engine::Vec2 point, int id = 0) { director().input().touchMoved({id, point}); }
    void touchUp(engine::Vec2 point, int id = 0) { director().input().touchEnded({id, point}); }
    /// Down and up, with no time in between.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(centreOf(node)); }
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void pressKey(engine::KeyCode code);
    void pressBack() { pressKey(engine::KeyCode::Back); }

    static engine::Vec2 centreOf(const engine::Node* node);

    // Drawing. The GL context is made on first need, so a test that never draws never pays for one.

    /// The game's own share of a frame: the tree walk and the vertices, with no GL. Each batch is one draw call.
    engine::DrawList record();
    /// A whole frame, drawn to the last pixel.
    void draw();
    /// Draws a frame and reads it back; `savePng` writes it out.
    engine::Image screenshot();
    /// The colour of a screenshot at a point in world space.
    static engine::Color4 colorAt(const engine::Image& shot, engine::Vec2 point);

    // What the program told the world

    /// How many lines of the log hold the text.
    int countLogged(std::string_view text) const;
    bool logged(std::string_view text) const { return countLogged(text) > 0; }

    std::vector<std::string> logLines;
    std::vector<std::string> openedURLs;
    /// Each as "title: text".
    std::vector<std::string> messageBoxes;

private:
    struct Screen;

    std::int64_t readEpochMilliseconds() const override;
    double readSteadySeconds() const override { return _elapsed; }
    void showMessageBox(const std::string& text, const std::string& title) override;
    void openURL(const std::string& address) override { openedURLs.push_back(address); }

    std::unique_ptr<Screen> _screen;
    std::string _temporaryFolder;
    /// The first of June 2024, noon.
    std::int64_t _calendarStart = 1'717'243'200'000;
    double _elapsed = 0;
};

} // namespace test
