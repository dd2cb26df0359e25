/*
 * Turns the command line into an Options value, or into an exception with a message fit to show
 * the user. The parser fills in the texts, and the window's size is then checked by hand, because
 * it needs two numbers within limits.
 */
#include "desktop/Options.h"

#include "engine/core/Log.h"
#include "engine/services/Application.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace desktop {

namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number, so "720px" is refused, as are an empty text and a number
    // too large for an int.
    if (error != std::errc() || end != text.end() || side < kShortestSide || side > kLongestSide)
        return std::nullopt;
    return side;
}

engine::PixelSize parseSize(const std::string& text) {
    // The first x divides the text, so in "720x1280x2" the second side is "1280x2", which is
    // refused.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw std::invalid_argument(engine::format("--size takes two numbers from %d to %d, such as 720x1280, not \"%s\"",
                                               kShortestSide, kLongestSide, text.c_str()));
}

} // namespace

Options Options::parse(std::span<const char* const> arguments) {
    Options options;
    // Kept as text until parsing is over, so that a bad size gets the message of parseSize.
    std::optional<std::string> size;

    CLI::App parser("Tarno Zuvir, a one-touch climbing game. Click to grab the next rock; Escape goes back.", "tarno");
    parser.add_option("--size", size, "The window's size (default: 9:16, to fit the screen)")->type_name("WxH");
    parser.add_option("--data-dir", options.dataFolder, "Where saves go (default: $XDG_DATA_HOME/tarno-zuvir)")
        ->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "A JSON file of addresses and keys")->type_name("FILE");
    parser.set_version_flag("--version", "Tarno Zuvir " + engine::Application::version());

    // CLI11 reports a call for help or the version by throwing, too. Both types derive from
    // ParseError, so they must be caught before it, or they would pass for mistakes.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        // A fresh value, so nothing that was parsed before the flag comes along with the reply.
        return {.reply = parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return {.reply = version.what() + std::string("\n")};
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }
    // When no size is given, windowSize stays empty and the window picks one to fit the screen.
    if (size)
        options.windowSize = parseSize(*size);
    return options;
}

} // namespace desktop
