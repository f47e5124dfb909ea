#pragma once

#include <string>

namespace params {

// A GET request to the operator's lobby web service. A secret request carries a password in its
// query: its address is sent, never logged or shown; addressForLog() leaves the query out.
class LobbyRequest {
public:
    LobbyRequest(std::string url, bool secret) : _url(std::move(url)), _secret(secret) {}

    const std::string& url() const { return _url; }
    const std::string& method() const { return METHOD; }
    bool isSecret() const { return _secret; }
    std::string addressForLog() const;

private:
    static inline const std::string METHOD = "GET";
    std::string _url;
    bool _secret;
};

} // namespace params
