#pragma once

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/EngineTest.h"

namespace test {

/// The engine's fixture, with small files made on the spot and a list of what the callbacks heard.
class ToolkitTest : public EngineTest {
protected:
    using Events = std::vector<std::string>;

    static std::string pathOf(const std::string& name) { return engine::files::writablePath() + name; }
    static std::string contentOf(const std::string& name) { return engine::files::read(pathOf(name)).value_or(""); }

    static std::string writeFile(const std::string& name, std::string_view content) {
        EXPECT_TRUE(engine::files::write(pathOf(name), content));
        return pathOf(name);
    }

    static std::string writePicture(int width, int height, engine::Color4 color = {}) {
        std::string path = pathOf(std::to_string(width) + "x" + std::to_string(height) + ".png");
        const engine::Image image{width, height, std::vector(static_cast<std::size_t>(width * height), color)};
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    /// A callback of any signature that adds the name to the events.
    auto note(std::string name) {
        return [this, name = std::move(name)](auto&&...) { events.push_back(name); };
    }
    Events takeEvents() { return std::exchange(events, {}); }

    Events events;
};

} // namespace test
