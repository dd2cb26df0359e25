/*
 * Checks where the kit takes its configuration from and what it accepts in one. ConfigSourceTest
 * starts the whole kit with a server answer, a saved copy and an embedded copy, and sees which of
 * them won. ConfigModelTest skips start-up and feeds JSON straight to the RemoteConfig singleton,
 * then reads it back directly or through the Orvix getters.
 */
#include "publisher_kit/RemoteConfig.h"

#include "publisher_kit/KitTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace testing;
using OrvixInternal::RemoteConfig;
using test::LoopbackServer;
using enum OrvixRemoteConfigParam::Type;

namespace {

// The one setting names its own origin, so reading it after start-up tells which body was used.
std::string bodyFrom(const std::string& source) {
    return R"({"game_settings": {"source": ")" + source + R"("}})";
}

// One start-up: what each source holds and which should win. An empty "saved" means that no file
// is written, and an empty "chosen" that no source is usable.
struct Fallback {
    const char* name;
    LoopbackServer::Reply reply;
    std::string saved;
    std::string embedded;
    const char* chosen;
    LoopbackServer::Security security = LoopbackServer::Security::Trusted;
};

class ConfigSourceTest : public test::KitTest, public WithParamInterface<Fallback> {};

TEST_P(ConfigSourceTest, StartUpEndsOnTheFirstUsableOneAndSavesOnlyTheServers) {
    const Fallback& given = GetParam();
    LoopbackServer server(given.security);
    server.reply(given.reply);
    if (!given.saved.empty()) {
        ASSERT_TRUE(files::write(savedPath(), given.saved));
    }
    embed(given.embedded);
    config.configHost = server.host();
    // A setting is read only if it is declared, so without this the origin would stay unknown.
    config.remoteConfigParams = {{"source", String}};

    kit.start(*this, config);

    const std::string chosen = given.chosen;
    EXPECT_EQ(Orvix::getConfigString("source"), chosen);
    // The server's body is saved byte for byte, including the line break at its end; in every
    // other case the file stays as it was.
    EXPECT_EQ(files::read(savedPath()).value_or(""), chosen == "server" ? given.reply.body : given.saved);
    EXPECT_EQ(logged("No usable config"), chosen.empty());
    // An untrusted server sees no request to compare. A trusted one must see exactly one, so a
    // failed answer is not asked for again.
    if (given.security == LoopbackServer::Security::Trusted) {
        const std::string target = "/config/1234567?version=" + Application::version() + "&device_id=device-id";
        EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("GET", target, _, "")));
    }
}

const std::string kServer = bodyFrom("server") + "\n";
const std::string kSaved = bodyFrom("saved");
const std::string kEmbedded = bodyFrom("embedded");

// A 500 is refused for its status alone, since its body is usable. Valid JSON is refused too when
// no section has the right kind. In the last case the server nests 100,000 brackets, the saved
// copy begins with a space and the embedded one is an array, so nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Sources, ConfigSourceTest,
    Values(Fallback{"Server", {.body = kServer}, kSaved, kEmbedded, "server"},
           Fallback{"ServerError", {500, kServer}, kSaved, kEmbedded, "saved"},
           Fallback{"TimeOut", {.body = kServer, .stalls = true}, "", kEmbedded, "embedded"},
           Fallback{"Impostor", {.body = kServer}, kSaved, kEmbedded, "saved", LoopbackServer::Security::Untrusted},
           Fallback{"CaptivePortal", {.body = "<html>100%s free %n wifi</html>"}, kSaved, kEmbedded, "saved"},
           Fallback{"BothCutShort", {.body = kServer.substr(0, 20)}, kSaved.substr(0, 20), kEmbedded, "embedded"},
           Fallback{"EmptyAnswer", {.body = "{}"}, kSaved, kEmbedded, "saved"},
           Fallback{"NoSectionOfUse",
                    {.body = R"({"game_settings": [1], "runtime": 2, "news": {}})"},
                    kSaved,
                    kEmbedded,
                    "saved"},
           Fallback{"EmptySavedCopy", {500, kServer}, "{}", kEmbedded, "embedded"},
           Fallback{"NothingUsable", {.body = "{\"a\":" + std::string(100'000, '[')}, " " + kSaved, "[]", ""}),
    [](const auto& test) { return test.param.name; });

class ConfigModelTest : public test::KitTest {
protected:
    bool update(const std::string& body) { return model.updateWithJSON(config, body); }

    // The instance the Orvix getters read, so an update shows through them at once.
    RemoteConfig& model = RemoteConfig::getInstance();
};

TEST_F(ConfigModelTest, ASettingIsTakenOnlyAsItsDeclaredType) {
    // A whole number is accepted as a Float, but a Float is not readable as an Integer. 3000000000
    // exceeds a 32-bit int and 1e300 exceeds a float, so both read as 0, and the text ends at its
    // null character.
    config.remoteConfigParams = {{"int", Integer},    {"whole", Float}, {"text", String}, {"fraction", Integer},
                                 {"quoted", Integer}, {"big", Integer}, {"huge", Float},  {"absent", Integer, 9}};
    ASSERT_TRUE(update(R"({"game_settings": {"int": 5, "whole": 5, "text": "ab\u0000c", "fraction": 5.5, "quoted": "5",
                                             "big": 3000000000, "huge": 1e300, "undeclared": 5}})"));

    EXPECT_EQ(Orvix::getConfigInt("int"), 5);
    EXPECT_EQ(Orvix::getConfigFloat("whole"), 5);
    EXPECT_EQ(Orvix::getConfigString("text"), "ab");
    for (const char* key : {"whole", "fraction", "quoted", "big", "absent", "undeclared"})
        EXPECT_EQ(Orvix::getConfigInt(key), 0) << key;
    EXPECT_EQ(Orvix::getConfigFloat("huge"), 0);
}

TEST_F(ConfigModelTest, AMessageFallsBackToEnglishThenToItsCode) {
    // The second "blank" replaces the first as a whole, so its English text is gone. Entries
    // without a text code are passed over.
    ASSERT_TRUE(update(R"({"game_messages": [{"code": "hello", "text_en": "Hello", "text_de": "Hallo", "text_fr": "",
        "text_ru": 7, "text_nl": "Hoi"}, {"code": "blank", "text_en": "replaced"}, {"code": "blank"},
        {"text_en": "no code"}, {"code": 1}, "stray"]})"));

    // French is empty and Russian is a number, so both give way to English. Dutch does as well,
    // although it has a usable text.
    for (const auto& [language, text] : {std::pair{"de", "Hallo"}, {"fr", "Hello"}, {"ru", "Hello"}, {"nl", "Hello"}}) {
        Orvix::runtimeInfo.language = language;
        EXPECT_EQ(Orvix::getConfigLocalizedString("hello"), text);
    }
    // A known code without any text gives an empty string; only an unknown code is returned as it
    // is.
    EXPECT_EQ(Orvix::getConfigLocalizedString("blank"), "");
    EXPECT_EQ(Orvix::getConfigLocalizedString(""), "");
    EXPECT_EQ(Orvix::getConfigLocalizedString("unknown"), "unknown");
}

TEST_F(ConfigModelTest, AnUpdateChangesOnlyWhatItHasInTheRightKind) {
    // The later "p" replaces the earlier one, and fields of the wrong type are left at their
    // defaults: the group 1 becomes empty and the quoted limit 0.
    ASSERT_TRUE(update(R"({
        "ads_places": [{"place": "p", "status": "off"}, 3, {"place": "p", "status": "skip", "group": 1, "type": "%n"}],
        "ads_groups": [{"group": "g", "skip_after_start": 60, "skip_period_limit": "2"}],
        "ads_settings": {"banner_placement": "b", "rewarded_placement": "r", "watchdog_rewarded": 30},
        "runtime": {"timestamp": 11, "segment": 3}})"));
    EXPECT_THAT(model.adsGroups, ElementsAre(Pair("g", FieldsAre("g", 60, 0, 0, 0, 0, 0))));
    EXPECT_TRUE(logged("ads_place p, status = skip, type = %n"));

    for (const char* broken : {"", "{", "[]", "{} x"})
        EXPECT_FALSE(update(broken)) << broken;
    // A refused body leaves the model untouched.
    EXPECT_EQ(model.segment, 3);

    // An object in place of the list of places is ignored, while an empty list of groups is of the
    // right kind and clears them. Null and 1.5 leave the old settings, but the segment drops to 0
    // where the timestamp stays 11.
    ASSERT_TRUE(update(R"({"ads_places": {}, "ads_groups": [], "runtime": [],
        "ads_settings": {"banner_placement": null, "rewarded_placement": "r2", "watchdog_rewarded": 1.5}})"));
    EXPECT_THAT(model.adsPlaces, ElementsAre(Pair("p", FieldsAre("p", "", "skip", "%n"))));
    EXPECT_THAT(model.adsGroups, IsEmpty());
    EXPECT_THAT(std::tie(model.banner_placement, model.rewarded_placement, model.watchdog_rewarded, model.timestamp,
                         model.segment),
                FieldsAre("b", "r2", 30, 11, 0));
}

} // namespace
