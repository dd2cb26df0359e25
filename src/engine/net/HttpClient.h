#pragma once

#include "engine/core/Callback.h"
#include "engine/net/HttpMessages.h"

#include <memory>

namespace engine {

class TransferLoop;

struct HttpTimeouts {
    float connectSeconds = 30;
    /// Until the whole answer has been read, counted from the start, so that a trickle cannot go on for ever.
    float readSeconds = 60;
};

/// Sends requests side by side on a thread of its own. Certificates are verified against the system's store, or
/// against the file that SSL_CERT_FILE names. Transfers that are under way when the program ends are dropped.
class HttpClient {
public:
    using OnAnswer = Callback<const HttpResponse&>;

    static HttpClient& getInstance();
    ~HttpClient();

    /// For the requests sent from now on.
    void setTimeouts(HttpTimeouts timeouts) { _timeouts = timeouts; }

    /// `onAnswer` runs once, on the game thread, in a later step. An address without a host fails in the next step,
    /// and nothing touches the network.
    void send(HttpRequest request, OnAnswer onAnswer = {});

private:
    HttpClient();

    HttpTimeouts _timeouts;
    /// Made by the first request that needs it.
    std::unique_ptr<TransferLoop> _loop;
};

} // namespace engine
