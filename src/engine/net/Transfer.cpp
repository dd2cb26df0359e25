/*
 * Carries one web request through libcurl's easy interface and turns the outcome into an
 * HttpResponse. The constructor puts the request into the handle, receive gathers the body while
 * the transfer runs, and finish adds a status or an error and posts the answer through deliver.
 * libcurl keeps pointers to the body, the header list and the object itself, so these must outlive
 * the handle.
 */
#include "engine/net/Transfer.h"

#include "engine/scene/Director.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

/// A longer answer fails, so that an endless one cannot use up the memory.
constexpr std::size_t kMaxBodyBytes = 8 << 20;
constexpr long kMaxRedirects = 5;

// 0.25 becomes 250. To libcurl, a time-out of 0 means its own default for connecting, and no limit
// for the whole transfer.
long toMilliseconds(float seconds) {
    return std::lround(seconds * 1000);
}

} // namespace

Transfer::Transfer(HttpRequest request, HttpTimeouts timeouts, HttpClient::OnAnswer onAnswer)
    : _request(std::move(request)), _onAnswer(std::move(onAnswer)) {
    curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);

    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(timeouts.connectSeconds));
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, toMilliseconds(timeouts.readSeconds));
    // libcurl must not use signals for its time-outs in a program with several threads.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping the transfer would wait for a name look-up to end.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Redirects are held to this list too, so an https request cannot be led on to plain http,
    // while an http one may move up to https.
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, _request.url.starts_with("https") ? "https" : "http,https");
    if (const char* certificates = std::getenv("SSL_CERT_FILE"))
        curl_easy_setopt(_handle, CURLOPT_CAINFO, certificates);

    setMethodAndBody();
    setHeaders();
}

Transfer::~Transfer() {
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void Transfer::finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
    } else {
        // Replaces the whole response, so a half-read body is dropped and the status is 0. An
        // answer such as 404 counts as CURLE_OK and keeps its body.
        _response = {.error = curl_easy_strerror(result)};
    }
    deliver(std::move(_response), std::move(_onAnswer));
}

void Transfer::deliver(HttpResponse response, HttpClient::OnAnswer onAnswer) {
    Director::getInstance().scheduler().post(
        [response = std::move(response), onAnswer = std::move(onAnswer)] { onAnswer(response); });
}

void Transfer::setMethodAndBody() {
    if (_request.method == HttpMethod::Post || _request.method == HttpMethod::Put) {
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (_request.method == HttpMethod::Put)
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, "PUT");
    if (_request.method == HttpMethod::Delete)
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, "DELETE");
}

void Transfer::setHeaders() {
    // To curl, "Name:" means that the header is not to be sent, and "Name;" that it is to be sent empty.
    for (std::string line : _request.headers) {
        // Changes a line only if its first colon is its last character: "X-Note:" becomes
        // "X-Note;", and "X-Note:a:" stays. For an empty line, npos equals size() - 1, so the
        // first test is needed.
        if (!line.empty() && line.find(':') == line.size() - 1)
            line.back() = ';';
        _headers = curl_slist_append(_headers, line.c_str());
    }
    // Left alone, it would call every body a web form.
    _headers = curl_slist_append(_headers, "Content-Type:");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_response.body;
    // The check comes after the chunk is added, so the body may pass the limit by one chunk before
    // the transfer fails.
    body.append(bytes, size * count);
    return body.size() <= kMaxBodyBytes ? size * count : CURL_WRITEFUNC_ERROR;
}

} // namespace engine
