/*
 * Plays the built program in a virtual X display under a driving script, then checks the exit
 * status and the files the session left behind.
 */
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using WindowTest = test::GameTest;

TEST_F(WindowTest, TheRealProgramIsPlayedWithRealClicksAndHasSavedWhenItIsClosed) {
    const std::string& folder = files::writablePath();
    // A hang ends with a nonzero status after 400 seconds, so the test fails and prints the log
    // instead of blocking.
    const std::string command =
        format("env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 xvfb-run -a timeout 400 '%s' '%s' '%s'", TARNO_WINDOW_SCRIPT,
               TARNO_PROGRAM, folder.c_str());
    ASSERT_EQ(std::system(command.c_str()), 0) << files::read(folder + "log").value_or("no log");

    EXPECT_GE(saved("general", "score_high"), 1) << "the tutorial waits for a grab";
    EXPECT_EQ(saved("general", "tutorial"), false);
    EXPECT_EQ(saved("general", "game_count"), 1);
    EXPECT_TRUE(files::exists(folder + "tarno_map_0.crg"));
}

} // namespace
