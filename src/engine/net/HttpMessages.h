#pragma once

#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Each as "Name:value".
    std::vector<std::string> headers;
    std::string body;
};

struct HttpResponse {
    /// 0 unless a whole answer arrived.
    int status = 0;
    std::string body;
    /// Why no answer arrived.
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

} // namespace engine
