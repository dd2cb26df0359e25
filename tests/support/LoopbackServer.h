#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real web server on a free port of the loopback interface. It records every request and gives each the same reply.
class LoopbackServer {
public:
    enum class Security {
        Plain,
        /// TLS with a certificate made for this server, which the engine's client is told to trust.
        Trusted,
        /// The same, but nobody vouches for the certificate.
        Untrusted,
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        /// Says nothing for as long as the server lives.
        bool stalls = false;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// As "127.0.0.1:port".
    std::string host() const;
    std::string url(const std::string& target = "/") const;

    void reply(Reply reply);
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace test
