#pragma once

#include "engine/core/Files.h"
#include "engine/services/Application.h"
#include "publisher_kit/Orvix.h"
#include "support/EngineTest.h"
#include "support/ScriptedKit.h"
#include "support/TrackedEvents.h"

#include <filesystem>

namespace test {

/// The kit with an app key and an asset folder of the test's own.
class KitTest : public EngineTest {
protected:
    KitTest() {
        engine::files::setAssetRoot(engine::files::writablePath() + "assets");
        std::filesystem::create_directories(engine::files::assetRoot() + "Orvix");
    }

    std::string copyName() const { return "orvix_1234567_" + engine::Application::version() + ".json"; }
    std::string savedPath() const { return engine::files::writablePath() + copyName(); }
    void embed(const std::string& body) const {
        ASSERT_TRUE(engine::files::write(engine::files::assetRoot() + "Orvix/" + copyName(), body));
    }

    /// Starts the kit on this embedded configuration, and forgets what start-up logged.
    void startWith(const std::string& body) {
        embed(body);
        kit.start(*this, config);
        logLines.clear();
    }

    /// The names of the events since the last call.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> names = trackedNames(*this);
        logLines.clear();
        return names;
    }

    OrvixConfig config{
        .appKey = "1234567", .tenjinKey = "T", .gameAnalyticsGameKey = "G", .gameAnalyticsSecretKey = "S"};
    ScriptedKit kit;
};

} // namespace test
