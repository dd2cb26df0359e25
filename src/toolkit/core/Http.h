#pragma once

#include "engine/core/Callback.h"
#include "engine/net/HttpMessages.h"

namespace brv {

/// Extra headers of a request, in order. A name may appear twice.
class Headers {
public:
    struct Header {
        std::string name;
        std::string value;
    };

    Headers& add(const std::string& name, const std::string& value);
    /// Each as "name:value".
    std::vector<std::string> get() const;

private:
    std::vector<Header> _headers;
};

/// Receives the response and its body.
using OnResponse = engine::Callback<const engine::HttpResponse&, std::string>;

/// Exactly one of the two callbacks runs, in a later step.
void sendRequestWithHeaders(const std::string& url, engine::HttpMethod method, const OnResponse& onSuccess,
                            const engine::Callback<>& onError, const Headers& headers);
void sendRequest(const std::string& url, engine::HttpMethod method, const OnResponse& onSuccess,
                 const engine::Callback<>& onError);

/// The page that `checkNetworkStatus` asks for. Until it is set, the network counts as unreachable.
void setNetworkProbeAddress(std::string url);
void checkNetworkStatus(const engine::Callback<>& onReachable, const engine::Callback<>& onUnreachable);

} // namespace brv
