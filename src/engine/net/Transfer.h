#pragma once

#include "engine/net/HttpClient.h"

#include <curl/curl.h>

namespace engine {

/// One request on its way, with as much of its answer as has come.
class Transfer {
public:
    Transfer(HttpRequest request, HttpTimeouts timeouts, HttpClient::OnAnswer onAnswer);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    CURL* handle() const { return _handle; }
    void finish(CURLcode result);

    /// Hands the response to the game thread. Any thread may call this.
    static void deliver(HttpResponse response, HttpClient::OnAnswer onAnswer);

private:
    void setMethodAndBody();
    void setHeaders();
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    HttpRequest _request;
    HttpResponse _response;
    HttpClient::OnAnswer _onAnswer;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
};

} // namespace engine
