/*
 * Checks the request helpers, the network probe and a clock that follows a server's time. A
 * loopback server gives the answers each test sets, and the tracker, a single shared instance, is
 * pointed at it for every test. A successful sync stores the difference between the server's time
 * and the local clock, and remaining times are counted with that difference. Requests finish
 * later, so the tests wait for a callback or a state before they check anything.
 */
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/Http.h"

#include <climits>

using namespace engine;
using namespace std::string_literals;
using namespace testing;
using brv::BRVTimeTracker;

namespace {

class ServerTimeTest : public test::EngineTest {
protected:
    // The members below are initialised before this body runs, so the server already has its
    // address.
    ServerTimeTest() { tracker.setServerName(server.url()); }

    /// Runs a request that takes a success and a failure callback, and tells which one it called.
    bool succeeds(const std::function<void(Callback<>, Callback<>)>& request) {
        std::vector<bool> outcomes;
        request([&] { outcomes.push_back(true); }, [&] { outcomes.push_back(false); });
        EXPECT_TRUE(waitUntil([&] { return !outcomes.empty(); }));
        // Exactly one callback may fire, and only once. If none came in time, at(0) throws instead
        // of returning a made-up result.
        EXPECT_THAT(outcomes, SizeIs(1));
        return outcomes.at(0);
    }

    bool syncs() { return succeeds(std::bind_front(&BRVTimeTracker::sync, &tracker)); }

    test::LoopbackServer server;
    BRVTimeTracker& tracker = BRVTimeTracker::getInstance();
    const int now = static_cast<int>(engine::Clock::epochSeconds());
};

TEST_F(ServerTimeTest, ARequestCarriesItsHeadersAndHandsBackTheWholeBody) {
    server.reply({.body = "one\0two"s});
    std::optional<std::string> body;
    // Two headers of the same name are both sent, the later one not replacing the first. The
    // failure callback may be null.
    brv::sendRequestWithHeaders(
        server.url(), HttpMethod::Get, [&](const HttpResponse&, std::string text) { body = std::move(text); }, nullptr,
        brv::Headers().add("X-Id", "7").add("X-Id", "8"));

    ASSERT_TRUE(waitUntil([&] { return body.has_value(); }));
    EXPECT_EQ(body, "one\0two"s);
    EXPECT_THAT(server.requests().at(0).headers, IsSupersetOf({Pair("X-Id", "7"), Pair("X-Id", "8")}));
}

TEST_F(ServerTimeTest, TheNetworkIsReachableWhenTheProbeAnswers) {
    EXPECT_FALSE(succeeds(brv::checkNetworkStatus));
    brv::setNetworkProbeAddress(server.url());
    EXPECT_TRUE(succeeds(brv::checkNetworkStatus));
    // The server does answer here, but a status of 503 counts as a failure.
    server.reply({.status = 503});
    EXPECT_FALSE(succeeds(brv::checkNetworkStatus));
}

TEST_F(ServerTimeTest, RemainingTimeIsKnownOnlyAfterASyncAndGoesByTheServer) {
    // -1 stands for a time that isn't known, as opposed to 0 for one that has run out.
    EXPECT_EQ(tracker.getRemainingTime(now, 600), -1);

    server.reply({.body = std::to_string(now + 500)});
    ASSERT_TRUE(syncs());
    EXPECT_TRUE(logged("time synced with time difference from server 500"));
    // The server is 500 ahead, so 600 - 500 = 100 is left. Another 101 s would make it -1, which
    // is held at 0 and so can't be taken for unknown.
    EXPECT_EQ(tracker.getRemainingTime(now, 600), 100);
    shiftCalendar(101);
    EXPECT_EQ(tracker.getRemainingTime(now, 600), 0);
    // The start plus INT_MAX doesn't fit an int, so the sum needs a wider type to give this
    // result.
    EXPECT_EQ(tracker.getRemainingTime(now, INT_MAX), INT_MAX - 601);

    server.reply({.status = 500});
    EXPECT_FALSE(syncs());
    // A failed sync makes remaining times unknown again, yet the current time keeps the earlier
    // difference: 500 + 101 = 601.
    EXPECT_EQ(tracker.getRemainingTime(now, 600), -1);
    EXPECT_EQ(tracker.getCurrentTime(), now + 601);
}

TEST_F(ServerTimeTest, AnAnswerWithoutATimeLeavesTheLocalClockInCharge) {
    // A leading space, a sign and trailing text are accepted. With no number, or one out of range,
    // the sync still succeeds but the difference goes back to zero, so the 1000 of the first case
    // doesn't linger.
    const std::pair<std::string, std::int64_t> cases[] = {
        {" +1000 seconds", 1000}, {"<html>", now}, {"", now}, {"-99999999999999999999999", now}};
    for (const auto& [body, time] : cases) {
        server.reply({.body = body});
        ASSERT_TRUE(syncs());
        EXPECT_EQ(tracker.getCurrentTime(), time) << body;
    }
}

TEST_F(ServerTimeTest, TheDefaultServersAnswerIsUnwrapped) {
    server.reply({.body = R"({"epoch_seconds":1900000000,"zone":0})"});
    // The address is looked at when the answer comes, so the question can go to our own server.
    tracker.sync();
    tracker.setServerName(BRVTimeTracker::kDefaultServer);
    // This sync has no callbacks, so the synced flag is the sign that the answer has come.
    ASSERT_TRUE(waitUntil([this] { return tracker.getTimerSynced(); }));
    EXPECT_EQ(tracker.getCurrentTime(), 1'900'000'000);
}

TEST_F(ServerTimeTest, WithSyncingOffNoServerIsAsked) {
    tracker.setTimerSyncEnabled(false);
    // Without syncing the local clock is enough, and the time is never unknown.
    EXPECT_EQ(tracker.getRemainingTime(now, 600), 600);
    bool synced = false;
    tracker.sync([&] { synced = true; });
    // The callback has already run when sync returns; there is nothing to wait for.
    EXPECT_TRUE(synced);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST(ClockTextTest, PrintsASpanInEachStyle) {
    // 3725 s is 1 h, 2 min and 5 s. Without hours they join the minutes, 60 + 2 = 62. Hours may
    // grow past two digits, and a negative span prints as zero.
    const std::tuple<long, bool, bool, const char*> cases[] = {
        {3725, true, true, "01:02:05"}, {3725, false, true, "1:2:5"},      {3725, true, false, "62:05"},
        {5, true, false, "00:05"},      {360000, true, true, "100:00:00"}, {-1, true, true, "00:00:00"}};
    for (const auto& [seconds, leadingZero, withHours, text] : cases)
        EXPECT_EQ(BRVTimeTracker::formatTimeAsString(seconds, leadingZero, withHours), text);
}

} // namespace
