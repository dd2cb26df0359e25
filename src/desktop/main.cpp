/*
 * Starts the program, plays the game and turns the outcome into an exit code. `main` parses the
 * options and either prints their reply or hands them to `play`, which sets up settings, folders,
 * window, director, audio and services in that order before it enters the loop. Failures on the
 * way travel as exceptions to `main`, which prints them.
 */
#include "app/GameApplication.h"
#include "desktop/DesktopShell.h"
#include "desktop/Folders.h"
#include "desktop/GameLoop.h"
#include "desktop/Options.h"
#include "desktop/Services.h"
#include "desktop/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "game_state/ProductSettings.h"

#include <cstdio>
#include <stdexcept>

using namespace desktop;
using namespace engine;

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;
constexpr const char* kIcon = "HD/ui/customize/skins/head_standart.png";

void play(const Options& options) {
    ProductSettings& settings = ProductSettings::current();
    if (options.settingsFile)
        if (const std::optional<std::string> problem = settings.overrideFrom(*options.settingsFile))
            throw std::runtime_error(*problem);
    // Both folders are set before the window's icon is loaded, as that is an asset, and before
    // anything can read or write saves.
    files::setAssetRoot(findAssets());
    files::setWritablePath(prepareDataFolder(options.dataFolder));

    Window window(options.windowSize);
    window.setIcon(kIcon);
    const DesktopShell shell;
    Director& director = Director::getInstance();
    director.setFrameSize(window.letterbox().frame);
    audio::start();
    installServices(settings);

    GameApplication game;
    if (!game.start())
        throw std::runtime_error("the game could not start");
    GameLoop(window, game).run();

    // The game, shell and window are still alive here; they are destroyed in reverse order when
    // the function returns.
    director.shutDown();
    audio::shutDown();
}

} // namespace

int main(int argc, char** argv) {
    // Declared outside the `try` so that the handler can tell the cases apart: it is still empty
    // when parsing threw, which means bad usage and earns the hint about `--help`.
    std::optional<Options> options;
    try {
        options = Options::parse({argv, static_cast<std::size_t>(argc)});
        if (options->reply.empty())
            play(*options);
        else
            std::fputs(options->reply.c_str(), stdout);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarno: %s%s\n", error.what(), options ? "" : " (see --help)");
        return options ? kExitFailure : kExitBadUsage;
    }
}
