/*
 * Applies settings files to a ProductSettings object and checks the complaint that comes back, or
 * its absence on success. A file is taken as a whole or not at all.
 */
#include "game_state/ProductSettings.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

class ProductSettingsTest : public test::EngineTest {
protected:
    std::optional<std::string> overrideWith(const std::string& text) {
        EXPECT_TRUE(engine::files::write(path, text));
        return settings.overrideFrom(path);
    }

    const std::string path = engine::files::writablePath() + "settings.json";
    ProductSettings settings;
};

TEST_F(ProductSettingsTest, AFileChangesOnlyWhatItNames) {
    EXPECT_EQ(overrideWith(R"({"configHost":"localhost:8443","videosAvailable":false})"), std::nullopt);
    EXPECT_EQ(settings.configHost, "localhost:8443");
    EXPECT_FALSE(settings.videosAvailable);
    EXPECT_EQ(settings.appKey, ProductSettings().appKey);
}

TEST_F(ProductSettingsTest, ABadFileIsExplainedAndChangesNothing) {
    // Nothing has been written to the path yet, so this is the missing file case.
    EXPECT_THAT(settings.overrideFrom(path), Optional(path + ": the file cannot be read"));

    for (const auto& [rest, complaint] : {
             // The bytes are counted from 0: byte 26 is the closing brace, found where a colon had
             // to follow "appKey".
             std::pair{R"("appKey")", "bad JSON at byte 26"},
             {R"("appkey":"1234567")", R"(no setting "appkey")"},
             {R"("consentLawApplies":"yes")", R"("consentLawApplies" must be true or false)"},
             {R"("storeURL":1)", R"("storeURL" must be a text)"},
             {R"("appKey":"../../x")", R"("appKey" must be 7 lower-case)"},
             {R"("configHost":"https://a.example")", "take a host name"},
         }) {
        // Each text opens with a valid eventsHost, so a reader that applied settings before
        // finding the bad one would leave "a" behind.
        EXPECT_THAT(overrideWith(std::string(R"({"eventsHost":"a",)") + rest + "}"), Optional(HasSubstr(complaint)));
        EXPECT_EQ(settings.eventsHost, "");
    }
}

} // namespace
