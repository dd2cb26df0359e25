/*
 * Runs the built program through a shell and judges it by its exit code and what it prints. The
 * run helper sets up a bare environment in the test's own folder, with no display and no sound
 * device. Tests that need the game itself to start set the offscreen video driver in their
 * scripts.
 */
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <sys/wait.h>

#include <array>

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Runs the real program, as a player would from a shell.
class ProgramTest : public test::EngineTest {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    /// In `script`, $tarno is the program. The working folder, which is also the home folder, starts out empty.
    static Outcome run(const std::string& script) {
        // The script runs in the same shell after this set-up, with errors joined to the output.
        // Both paths stand in single quotes and scripts use $tarno unquoted, so neither path may
        // hold a quote, nor the program's a space.
        const std::string command = "tarno='" TARNO_PROGRAM "'; cd '" + files::writablePath() +
                                    "'; export HOME=$PWD ALSOFT_DRIVERS=null; exec 2>&1;"
                                    "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME;"
                                    "export XDG_RUNTIME_DIR=$PWD;" +
                                    script;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), pipe);)
            output += line.data();
        const int status = ::pclose(pipe);
        // -1 stands for a shell that a signal ended, which fails both a check for 0 and one for
        // more than 0.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    const Outcome help = run("$tarno --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--data-dir DIR"));

    const Outcome version = run("$tarno --version");
    EXPECT_EQ(version.exitCode, 0);
    // The whole output has to match, so a stray warning fails the test too.
    EXPECT_THAT(version.output, testing::MatchesRegex("Tarno Zuvir [0-9.]+\n"));
}

TEST_F(ProgramTest, ASignalSavesInTheDataHomeAndExitsCleanly) {
    // The script waits for the first save, deletes it, sends the signal and then lists the file
    // again. Its exit code is 0 only if the game ended with 0 and the file is back. The kill -0
    // ends the wait when the game dies early.
    for (const std::string signal : {"INT", "TERM"}) {
        SCOPED_TRACE(signal);
        // The first save is deleted, so only a save on the way out can leave one.
        // A shell starts background jobs with SIGINT ignored.
        const Outcome outcome = run("export XDG_DATA_HOME=$PWD/" + signal + " SDL_VIDEODRIVER=offscreen;" +
                                    "saves=$XDG_DATA_HOME/tarno-zuvir;"
                                    "env --default-signal=INT $tarno --size 90x160 & game=$!;"
                                    "while [ ! -f $saves/tarno_config.crg ] && kill -0 $game; do sleep 0.1; done;"
                                    "sleep 0.2; rm $saves/tarno_config.crg;"
                                    "kill -" +
                                    signal + " $game; wait $game && ls $saves/tarno_config.crg");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    }
}

TEST_F(ProgramTest, ItRunsFromWhereItIsInstalled) {
    // The prefix has a space in it, and the program is started by a relative path. A failed
    // install ends the script with its own code.
    const Outcome outcome =
        run(TARNO_INSTALL " --prefix \"$PWD/my files\" >/dev/null || exit;"
                          "SDL_VIDEODRIVER=offscreen 'my files/bin/tarno' --size 90x160 --data-dir . & game=$!;"
                          "while [ ! -f tarno_config.crg ] && kill -0 $game; do sleep 0.1; done;"
                          "kill $game; wait $game");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("Cannot|missing|path wrong")));
}

TEST_F(ProgramTest, WhatKeepsItFromStartingGetsOneLine) {
    // Each script is paired with a text its one line has to mention. The last has nothing wrong in
    // its arguments: it fails because run leaves no display.
    const std::pair<std::string, std::string> cases[] = {
        {"$tarno --colour", "--colour"},
        {"$tarno --size", "--size"},
        {"$tarno --size 720", "\"720\""},
        {"$tarno --size 0x1280", "\"0x1280\""},
        {"$tarno --size 720x1280x2", "\"720x1280x2\""},
        {"$tarno --size 99999999999x100", "\"99999999999x100\""},
        {"$tarno --settings absent.json", "absent.json"},
        {"echo [ >broken.json; $tarno --settings broken.json", "broken.json"},
        {"touch file; $tarno --data-dir file", "data folder file"},
        {"$tarno --data-dir ''", "data folder"},
        {"HOME= $tarno", "--data-dir"},
        {"cp $tarno alone; ./alone", "assets"},
        {"$tarno", "display"},
    };
    for (const auto& [script, mention] : cases) {
        SCOPED_TRACE(script);
        const Outcome outcome = run(script);
        EXPECT_GT(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, testing::AllOf(StartsWith("tarno: "), HasSubstr(mention)));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

} // namespace
