#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// What to fetch and how: the address, the method, extra headers and the body.
struct UrlRequest {
    UrlRequest() = default;
    UrlRequest(std::string url) : url(std::move(url)) {}

    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as Content-Type when not empty.
    std::string contentType;
    std::string data;
    // 0: wait as long as the server takes.
    double timeoutMs = 0;
};

} // namespace platform::net
