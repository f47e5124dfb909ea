#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// An http or https address split into the parts a request needs.
class Url {
public:
    // Empty for other schemes, a user part, a bad port, or white space or control characters
    // anywhere (they could change the request line).
    static std::optional<Url> parse(std::string_view text);

    bool secure() const { return _secure; }
    // Without the brackets of an IPv6 literal.
    const std::string& host() const { return _host; }
    const std::string& port() const { return _port; }
    // Path and query, at least "/"; the fragment is dropped.
    const std::string& target() const { return _target; }
    // The Host header: the host, with the port when it is not the scheme's default.
    std::string hostHeader() const;

private:
    bool _secure = false;
    std::string _host;
    std::string _port;
    std::string _target;
    bool _bracketed = false;
    bool _defaultPort = true;
};

} // namespace platform::net
