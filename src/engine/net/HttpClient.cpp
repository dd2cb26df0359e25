#include "engine/net/HttpClient.h"

#include "engine/net/Transfer.h"
#include "engine/net/TransferLoop.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// Checked here because curl forgives a third slash: it would take "https:///config" to be the host "config".
bool namesWebHost(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme))
            return url.size() > scheme.size() && url.find_first_of("/?#:", scheme.size()) != scheme.size();
    return false;
}

} // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() {
    // Made first, so that it is destroyed after the thread that posts answers to it.
    Director::getInstance();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, OnAnswer onAnswer) {
    if (!namesWebHost(request.url)) {
        Transfer::deliver({.error = "the address names no web host"}, std::move(onAnswer));
        return;
    }
    if (!_loop)
        _loop = std::make_unique<TransferLoop>();
    _loop->add(std::make_unique<Transfer>(std::move(request), _timeouts, std::move(onAnswer)));
}

} // namespace engine
