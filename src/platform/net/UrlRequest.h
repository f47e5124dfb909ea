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
    // The connection (name look-up, TCP and, for https, the TLS handshake) must stand within
    // connectTimeoutMs; after that no more than stallTimeoutMs may pass without the request
    // going out or a part of the answer coming in. 0: no such bound.
    double connectTimeoutMs = 0;
    double stallTimeoutMs = 0;
};

} // namespace platform::net
