/*
 * Sends requests through the engine's shared client and sorts the outcome into a success and an
 * error callback. The requests all go out through sendRequestWithHeaders: sendRequest adds no
 * headers, and checkNetworkStatus asks for the probe address and ignores what the response holds.
 */
#include "toolkit/core/Http.h"

#include "engine/net/HttpClient.h"

using namespace engine;

namespace brv {

namespace {
std::string gProbeAddress;
}

Headers& Headers::add(const std::string& name, const std::string& value) {
    // A repeated name is appended, not replaced. Returning the object lets calls be chained.
    _headers.push_back({name, value});
    return *this;
}

std::vector<std::string> Headers::get() const {
    std::vector<std::string> lines;
    for (const Header& header : _headers)
        lines.push_back(header.name + ":" + header.value);
    return lines;
}

void sendRequestWithHeaders(const std::string& url, HttpMethod method, const OnResponse& onSuccess,
                            const Callback<>& onError, const Headers& headers) {
    // The callbacks are captured by copy, since the references may be gone when the response
    // arrives.
    HttpClient::getInstance().send({.method = method, .url = url, .headers = headers.get()},
                                   [onSuccess, onError](const HttpResponse& response) {
                                       if (response.succeeded())
                                           onSuccess(response, response.body);
                                       else
                                           onError();
                                   });
}

void sendRequest(const std::string& url, HttpMethod method, const OnResponse& onSuccess, const Callback<>& onError) {
    sendRequestWithHeaders(url, method, onSuccess, onError, {});
}

void setNetworkProbeAddress(std::string url) {
    gProbeAddress = std::move(url);
}

void checkNetworkStatus(const Callback<>& onReachable, const Callback<>& onUnreachable) {
    // Reachable means that the response succeeded; an answer that counts as failed leads to
    // onUnreachable.
    const auto onSuccess = [onReachable](const HttpResponse&, const std::string&) { onReachable(); };
    sendRequest(gProbeAddress, HttpMethod::Get, onSuccess, onUnreachable);
}

} // namespace brv
