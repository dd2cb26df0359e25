/*
 * Sends requests to servers on the loopback address and checks both ends: what the server received
 * and what the callback was told. exchange() sends one request and waits for its answer, while the
 * tests of order and quitting use send() or a TransferLoop directly. Answers are expected on the
 * thread that sent the request.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/TransferLoop.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <thread>

using namespace engine;
using namespace std::string_literals;
using namespace testing;
using test::LoopbackServer;

namespace {

class HttpClientTest : public test::EngineTest {
protected:
    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.send(std::move(request), [&, gameThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            answer = response;
        });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        // Throws if the wait ended without an answer, so no test goes on with an empty response.
        return answer.value();
    }

    HttpClient& client = HttpClient::getInstance();
    LoopbackServer server;
};

TEST_F(HttpClientTest, MethodsHeadersAndBodiesCrossUnchanged) {
    server.reply({.body = "an\0swer"s});
    EXPECT_EQ(exchange({HttpMethod::Post, server.url("/a?b=c"), {"X-Id:7"}, "bo\0dy"s}).body, "an\0swer"s);
    exchange({HttpMethod::Put, server.url(), {"Content-Type:text/plain"}, "put"});
    exchange({HttpMethod::Delete, server.url()});
    exchange({HttpMethod::Get, server.url()});

    const auto id = Contains(Pair("X-Id", "7"));
    // The POST names no type, and the client may not add one. The GET without X-Id shows that
    // headers do not linger from the first request.
    const auto noType = Not(Contains(Key("Content-Type")));
    EXPECT_THAT(server.requests(),
                ElementsAre(FieldsAre("POST", "/a?b=c", AllOf(id, noType), "bo\0dy"s),
                            FieldsAre("PUT", "/", Contains(Pair("Content-Type", "text/plain")), "put"),
                            FieldsAre("DELETE", "/", _, ""), FieldsAre("GET", "/", Not(id), "")));
}

TEST_F(HttpClientTest, OnlyAWhole2xxAnswerIsASuccess) {
    for (const int status : {200, 204, 304, 404, 500}) {
        server.reply({.status = status});
        EXPECT_EQ(exchange({.url = server.url()}).succeeded(), status < 300) << status;
    }
    // 9 << 20 is 9,437,184 bytes, more than the client accepts.
    server.reply({.body = std::string(9 << 20, 'x')});
    EXPECT_FALSE(exchange({.url = server.url()}).succeeded());

    // This server is gone at the end of the statement, so nothing listens at its address.
    const std::string closed = LoopbackServer().url();
    EXPECT_FALSE(exchange({.url = closed}).succeeded());
}

TEST_F(HttpClientTest, CertificatesAreVerified) {
    const LoopbackServer trusted(LoopbackServer::Security::Trusted);
    const LoopbackServer impostor(LoopbackServer::Security::Untrusted);
    EXPECT_TRUE(exchange({.url = trusted.url()}).succeeded());
    EXPECT_THAT(exchange({.url = impostor.url()}).error, HasSubstr("certificate"));
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(HttpClientTest, AnAddressWithoutAWebHostFailsInTheNextStep) {
    // Three slashes leave the host empty and move the server's address into the path; the server
    // must still hear nothing.
    for (const std::string& url :
         {""s, "https://"s, "http://:80/"s, "http:///" + server.host(), "file:///etc/hosts"s}) {
        int failures = 0;
        client.send({.url = url}, [&](const HttpResponse& response) { failures += !response.succeeded(); });
        // send() has to return before the callback runs, so even an instant failure waits for the
        // next step.
        EXPECT_EQ(failures, 0) << url;
        step();
        EXPECT_EQ(failures, 1) << url;
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpClientTest, ASilentServerHoldsUpNoOtherRequestAndTimesOut) {
    LoopbackServer silent;
    silent.reply({.stalls = true});
    // This request must stay unanswered while the next one succeeds, or its callback fails the
    // test.
    client.send({.url = silent.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(exchange({.url = server.url()}).succeeded());

    client.setTimeouts({.readSeconds = 0.1f});
    EXPECT_THAT(exchange({.url = silent.url()}).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, QuittingDoesNotWaitForATransfer) {
    server.reply({.stalls = true});
    auto loop = std::make_unique<TransferLoop>();
    loop->add(std::make_unique<Transfer>(HttpRequest{.url = server.url()}, HttpTimeouts{},
                                         [](const HttpResponse&) { ADD_FAILURE() << "it waited for the time-out"; }));
    // Once the request has arrived, a transfer is really under way.
    ASSERT_TRUE(waitUntil([this] { return !server.requests().empty(); }));
    loop.reset();
    // A callback queued by the shutdown would run here and fail the test.
    step();
}

} // namespace
