/*
 * Follows tracked events from Orvix::trackEvent to the batches posted to a loopback server. Events
 * gather until the routine sends them, every five seconds in a started kit, and a batch is not
 * kept for a second try. Tests without a server move the calendar and read the log to check pings,
 * sessions and attribution.
 */
#include "engine/net/HttpClient.h"
#include "publisher_kit/AnalyticsEvent.h"
#include "publisher_kit/KitTest.h"
#include "support/LoopbackServer.h"

using namespace testing;
using OrvixInternal::AnalyticsEvent;
using test::LoopbackServer;

namespace {

using AnalyticsTest = test::KitTest;

// The zone is fixed first, so the expected time does not depend on the machine; in POSIX notation
// EAST-2 lies two hours east of UTC.
TEST_F(AnalyticsTest, BatchesArePostedLineByLineAndAFailedOneIsLost) {
    ::setenv("TZ", "EAST-2", 1);
    ::tzset();
    LoopbackServer server(LoopbackServer::Security::Trusted);
    const auto received = [&](std::size_t count) {
        return waitUntil([&] { return server.requests().size() == count; });
    };
    // The failed batch must not return: the second body is compared in full and holds only the two
    // new events.
    server.reply({.status = 500});
    config.eventsHost = server.host();
    startWith(R"({"runtime": {"segment": 3}})");
    advance(5);
    ASSERT_TRUE(received(1));
    EXPECT_THAT(server.requests()[0].body, HasSubstr("app_start"));

    AnalyticsEvent::onBeforeTrackEventCallbacks.emplace_back([] {
        AnalyticsEvent::currentLevel = 4;
        AnalyticsEvent::currentHardCurrency = 250;
    });
    Orvix::trackEvent("numbers", -1, 2);
    Orvix::trackEvent("text", "\"%s\"\né/");
    // The session is random, so the expected lines take it from the log.
    const std::string session = trackedEvents(*this).back().session;
    advance(5);
    ASSERT_TRUE(received(2));

    const auto line = [&](const std::string& sequence, const std::string& event) {
        return R"({"time":"2024-06-01 14:00:05","sequence":)" + sequence + R"(,"session":")" + session +
               R"(","idfa":"ad-id","device_id":"device-id","device_os":"Test OS","device_name":"Test model",)"
               R"("version":")" +
               engine::Application::version() + R"(.3",)" + event + R"(,"level":4,"scurrency":0,"hcurrency":250})";
    };
    // Start-up tracked four events, so these are numbers 5 and 6. The line break inside the text
    // is escaped, which keeps one event to a line.
    const std::string body = line("5", R"("event":"numbers","param1":-1,"param2":2,"extra":"")") + "\n" +
                             line("6", R"("event":"text","param1":0,"param2":0,"extra":"\"%s\"\né/")");
    EXPECT_THAT(server.requests()[1], FieldsAre("POST", "/events/1234567", _, body));

    advance(5);
    EXPECT_EQ(countLogged("no events to send"), 1);
    EXPECT_EQ(countLogged("sending events size = "), 2);
}

TEST_F(AnalyticsTest, AnImpostorGetsNoBatch) {
    LoopbackServer impostor(LoopbackServer::Security::Untrusted);
    config.eventsHost = impostor.host();
    startWith("{}");
    AnalyticsEvent::analyticsEventRoutine();
    ASSERT_TRUE(logged("sending events"));

    // Nobody hears how a batch ends, so a later request marks the time.
    bool ended = false;
    // Asks the same server, so by the time this ends the batch before it has had its chance to
    // arrive.
    engine::HttpClient::getInstance().send({.url = impostor.url()}, [&](const auto&) { ended = true; });
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(AnalyticsTest, ABatchThatIsNeverAnsweredDoesNotHoldUpTheNext) {
    LoopbackServer server(LoopbackServer::Security::Trusted);
    server.reply({.stalls = true});
    config.eventsHost = server.host();
    startWith("{}");
    for (const std::size_t batches : {1, 2}) {
        Orvix::trackEvent("event");
        advance(5);
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == batches; }));
    }
    // The first batch got no answer, yet its events are not sent again.
    EXPECT_THAT(server.requests()[1].body, Not(HasSubstr("app_start")));
}

TEST_F(AnalyticsTest, APingGoesOutEveryThirtySeconds) {
    AnalyticsEvent::init(config);
    // Each pair is a wait and the total of pings after it. The 500 seconds bring one ping, not
    // sixteen, so missed ones are not made up.
    for (const auto& [seconds, pings] : {std::pair{29, 0}, {1, 1}, {29, 1}, {500, 2}}) {
        shiftCalendar(seconds);
        AnalyticsEvent::analyticsEventRoutine();
        EXPECT_THAT(trackedEvents(*this, "ping"), SizeIs(pings));
        EXPECT_EQ(countLogged("sending events"), pings);
    }
}

TEST_F(AnalyticsTest, ASessionEndsAfterMoreThanTwoIdleMinutes) {
    // The third event comes 240 seconds after the first but only 120 after the second, so idle
    // time runs from the last event and 120 is still within the limit.
    for (const int idleSeconds : {0, 120, 120, 121}) {
        shiftCalendar(idleSeconds);
        Orvix::trackEvent("event");
    }
    const auto events = trackedEvents(*this);
    EXPECT_THAT(events[0].session, MatchesRegex("[a-zA-Z0-9]{16}"));
    EXPECT_EQ(events[2].session, events[0].session);
    EXPECT_NE(events[3].session, events[0].session);
}

TEST_F(AnalyticsTest, OnlyListedLevelsReachTheAttributionService) {
    Orvix::config.attributionLevels = {1, 10};
    for (const int level : {6, 10}) {
        // The level is set by the callback that runs before each event, so it has to be read after
        // that. The longer event name checks that a matching beginning is not enough.
        AnalyticsEvent::onBeforeTrackEventCallbacks = {[level] { AnalyticsEvent::currentLevel = level; }};
        Orvix::trackEvent("level_completed");
        Orvix::trackEvent("level_completed_twice");
    }
    EXPECT_THAT(kit.serviceCalls, ElementsAre("sendEventToTenjin level_completed_10"));
    EXPECT_THAT(takeEvents(), SizeIs(4));
}

} // namespace
