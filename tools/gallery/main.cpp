/*
 * Parses the options and hands each wanted pair of tour and screen size to a child process through
 * Crew. The tours come from Tour::all(), which the Tour objects fill as they are constructed.
 * Pictures go into one folder per size, and a single failed tour makes the whole program exit with
 * failure.
 */
#include "Tour.h"
#include "engine/core/Log.h"
#include "support/ChildProcess.h"

#include <CLI/CLI.hpp>

#include <deque>
#include <filesystem>
#include <thread>

namespace {

/// A phone, a tall phone and a tablet.
constexpr engine::Size kFrames[] = {{720, 1280}, {1080, 2400}, {768, 1024}};

std::string nameOf(engine::Size frame) {
    return engine::format("%.0fx%.0f", frame.width, frame.height);
}

bool walk(const gallery::Tour& tour, engine::Size frame, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    gallery::Stage stage(frame, folder / (tour.name + "_"));
    tour.walk(stage);
    // Checked after the walk, so the pictures are already written when a missing asset fails the
    // tour.
    for (const std::string& line : stage.missingAssets())
        stage.require(false, "every asset, but: " + line);
    return true;
}

/// Runs as many tours at once as there are cores.
class Crew {
public:
    void start(const std::string& name, const std::function<bool()>& work) {
        // hardware_concurrency() may return 0 when the number is unknown. Without the minimum of
        // 1, the first start() would then try to finish a tour from an empty queue.
        if (_running.size() >= std::max(std::thread::hardware_concurrency(), 1u))
            finishOldest();
        _running.emplace_back(name, work);
    }

    /// Returns whether all succeeded.
    bool finish() {
        while (!_running.empty())
            finishOldest();
        return _allSucceeded;
    }

private:
    void finishOldest() {
        // Waits for the tour that started first, even if a later one is done sooner, so results
        // are logged in starting order.
        const bool succeeded = _running.front().second.wait();
        engine::log(_running.front().first + (succeeded ? "" : " FAILED"));
        _allSucceeded = _allSucceeded && succeeded;
        _running.pop_front();
    }

    std::deque<std::pair<std::string, test::ChildProcess>> _running;
    bool _allSucceeded = true;
};

int run(int argc, char** argv) {
    std::filesystem::path output;
    std::string only;
    std::string size;
    CLI::App app("Renders every screen and state of the game, and contact sheets of its art.");
    app.add_option("folder", output, "Where the pictures go")->required();
    app.add_option("--only", only, "Only the tours whose names begin with this");
    app.add_option("--size", size, "Only this screen size: 720x1280, 1080x2400 or 768x1024");
    // On a bad option or a call for help, this macro returns from run() with the exit code.
    CLI11_PARSE(app, argc, argv);

    Crew crew;
    for (const gallery::Tour* tour : gallery::Tour::all()) {
        for (const engine::Size& frame : kFrames) {
            // Without --only the prefix is empty, which every name begins with, so all tours are
            // wanted.
            const bool wanted = tour->name.starts_with(only) && (size.empty() || size == nameOf(frame));
            // Tours marked Sizes::First run at 720x1280 alone, so asking for another size leaves
            // them out.
            if (wanted && (tour->sizes == gallery::Tour::Sizes::All || frame == kFrames[0]))
                crew.start(nameOf(frame) + " " + tour->name,
                           [&] { return walk(*tour, frame, output / nameOf(frame)); });
        }
    }
    return crew.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        engine::log(error.what());
        return EXIT_FAILURE;
    }
}
