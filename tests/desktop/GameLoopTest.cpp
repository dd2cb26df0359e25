/*
 * Runs the desktop loop on an offscreen SDL window and compares what the game heard, in order,
 * with a list. Tests queue SDL events, run the loop until it ends and read heard, which the input
 * listener and the Application overrides fill. The last two tests use DesktopShell instead, for
 * message boxes and for opening addresses.
 */
#include "desktop/GameLoop.h"

#include "desktop/DesktopShell.h"
#include "desktop/Window.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "support/EngineTest.h"
#include "support/Finders.h"

#include <SDL.h>

#include <filesystem>
#include <sstream>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A window that opened at 90x160 and is now twice as tall and much wider, and a game that notes what it is told.
class GameLoopTest : public test::EngineTest, private Application {
protected:
    GameLoopTest() : EngineTest({.frame = {90, 160}}) {
        // The driver has to be chosen before the window is created, which is why window is
        // optional. The override priority beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace(PixelSize{90, 160});
        // The 90x160 frame now shows at scale 2, as 180x320 in the middle of 400x320, with bars
        // 110 wide at the sides. Window point 130,20 is thus game point 10,150: (130 - 110) / 2
        // across, and 160 - 20 / 2 up.
        SDL_SetWindowSize(window->handle(), 400, 320);

        const auto note = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                heard.push_back(format("%s %d at %.0f,%.0f", phase, touch.id, touch.location.x, touch.location.y));
                return true;
            };
        };
        InputListener& listener = scene()->addInputListener();
        listener.onTouchBegan = note("began");
        listener.onTouchMoved = note("moved");
        listener.onTouchEnded = note("ended");
        listener.onTouchCancelled = note("cancelled");
        listener.onKeyPressed = [this](KeyEvent& key) {
            heard.push_back(format("key %d", static_cast<int>(key.code)));
        };
    }

    /// Runs the loop over the events, and then closes the window.
    void play(std::vector<SDL_Event> events) {
        events.push_back({SDL_QUIT});
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        desktop::GameLoop(*window, *this).run();
    }

    // Application is a private base, so the test bodies, being derived classes, can't convert to
    // it by themselves.
    Application& application() { return *this; }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    // SDL gives fingers as fractions of the window: 0.5 and 0.25 of 400x320 is 200,80, which is
    // 45,120 in the game.
    static SDL_Event finger(Uint32 type, SDL_FingerID id) {
        return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5f, .y = 0.25f}};
    }
    static SDL_Event escape(Uint8 repeat) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
    }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    std::optional<desktop::Window> window;
    std::vector<std::string> heard;

private:
    bool start() override { return true; }
    void enterBackground() override { heard.emplace_back("background"); }
    void enterForeground() override { heard.emplace_back("foreground"); }
};

TEST_F(GameLoopTest, TheLeftButtonTouchesTheLetterboxedFrameAndEscapeGoesBack) {
    const SDL_Event drag{.motion = {.type = SDL_MOUSEMOTION, .x = 150, .y = 300}};
    // The drag without a button, the press in the left bar at x 100, the right button and the
    // repeated escape go unheard. The release at 390 lies in the right bar but still ends the
    // touch, at (390 - 110) / 2 = 140, and the queued drag is merged into the move to that point.
    play({drag, mouse(SDL_MOUSEBUTTONDOWN, 100, 20), mouse(SDL_MOUSEBUTTONUP, 100, 20),
          mouse(SDL_MOUSEBUTTONDOWN, 130, 20, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONDOWN, 130, 20), drag,
          mouse(SDL_MOUSEBUTTONUP, 390, 300), escape(0), escape(1)});

    EXPECT_THAT(heard,
                ElementsAre("began 0 at 10,150", "moved 0 at 140,10", "ended 0 at 140,10", "key 6", "background"));
}

TEST_F(GameLoopTest, AFastMouseMovesItsTouchOnceInEachStep) {
    const auto dragTo = [](int x) { return SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 20}}; };
    // Created before the time moves on, so that its first frame has two steps of 1/60 s to make.
    desktop::GameLoop loop(*window, application());
    step(2.f / 60);
    int steps = 0;
    director().scheduler().schedule("count", 0, [&](float) {
        heard.push_back(format("step %d", ++steps));
        // Ending here does not cut the frame short: its second step still runs, and then the held
        // touch is cancelled.
        director().end();
    });
    // Game x 10, 15, 20 and 30 arrive in one frame of two steps, so 15 is not heard on its own.
    for (SDL_Event event : {mouse(SDL_MOUSEBUTTONDOWN, 130, 20), dragTo(140), dragTo(150), dragTo(170)})
        SDL_PushEvent(&event);
    loop.run();

    EXPECT_THAT(heard, ElementsAre("began 0 at 10,150", "moved 0 at 20,150", "step 1", "moved 0 at 30,150", "step 2",
                                   "cancelled 0 at 30,150", "background"));
}

TEST_F(GameLoopTest, FingersTakeTheLowestFreeNumber) {
    // Finger 72 takes number 0, which 70 gave back, while 71 keeps 1. It is still down at the end,
    // so it is cancelled.
    play({finger(SDL_FINGERDOWN, 70), finger(SDL_FINGERDOWN, 71), finger(SDL_FINGERUP, 70), finger(SDL_FINGERDOWN, 72),
          finger(SDL_FINGERUP, 71)});

    EXPECT_THAT(heard, ElementsAre("began 0 at 45,120", "began 1 at 45,120", "ended 0 at 45,120", "began 0 at 45,120",
                                   "ended 1 at 45,120", "cancelled 0 at 45,120", "background"));
}

TEST_F(GameLoopTest, EachChangeOfGroundIsToldOnce) {
    // Restored says nothing new at the start, and neither does minimized after hidden or restored
    // after shown. Quitting adds no second background, as the game is there already.
    play({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_HIDDEN),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_SHOWN),
          windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});

    EXPECT_THAT(heard, ElementsAre("background", "foreground", "background"));
}

TEST_F(GameLoopTest, AMessageTakesOneClickOrKeyAndHoldsNothingUp) {
    desktop::DesktopShell shell;
    shell.showMessageBox("closed by the key", "Second");
    shell.showMessageBox("closed by the click", "First");
    EXPECT_TRUE(test::findText("closed by the key"));

    // The box shown later lies on top and takes the click; the back key then closes the other.
    // Neither input reaches the game's listener.
    tap({45, 80});
    pressBack();
    EXPECT_THAT(test::textsOf(), testing::IsEmpty());
    EXPECT_THAT(heard, testing::IsEmpty());
}

/// The lines of a text file, none when there is no such file.
std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(files::read(path).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(GameLoopTest, OnlyWebAndMailAddressesAreOpenedWhateverTheCaseOfTheirScheme) {
    // The only browser to be found notes what it is asked to open.
    const std::string& folder = files::writablePath();
    const std::string opened = folder + "opened";
    // The script needs nothing from PATH, as the shell has an absolute path and printf is built
    // into it, so PATH can be this folder alone.
    ASSERT_TRUE(files::write(folder + "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened + "'\n"));
    std::filesystem::permissions(folder + "xdg-open", std::filesystem::perms::owner_all);
    ::setenv("PATH", folder.c_str(), /*overwrite=*/1);

    const std::pair<std::string, bool> cases[] = {
        {"https://pages.example/privacy?a=1&b=2", true},
        {"HTTP://pages.example/", true},
        {"Https://pages.example/", true},
        {"mailto:help@pages.example", true},
        {"/nowhere/run.desktop", false},
        {"file:///nowhere", false},
        {"--help", false},
        {"httpx://pages.example/", false},
        {"https://pages.example/ --flag", false},
    };
    desktop::DesktopShell shell;
    std::vector<std::string> opens;
    for (const auto& [address, isOpened] : cases) {
        shell.openURL(address);
        EXPECT_EQ(logged("Will not open " + address), !isOpened) << address;
        if (isOpened)
            opens.push_back(address);
    }
    // Each is handed to the browser without waiting for it.
    EXPECT_TRUE(waitUntil([&] { return linesOf(opened).size() >= opens.size(); }, 10));
    // The browsers run side by side, so their lines may come in any order.
    EXPECT_THAT(linesOf(opened), testing::UnorderedElementsAreArray(opens));
}

} // namespace
