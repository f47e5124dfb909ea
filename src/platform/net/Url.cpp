/*
 * Splits an address from left to right: scheme, then authority, then target. parse() narrows a
 * view of the text step by step and copies the parts into the Url only once the checks have
 * passed; any failure gives an empty result. It also notes whether brackets and a port were
 * written, which hostHeader() needs to put the host back together.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char actual) {
               return std::tolower(static_cast<unsigned char>(actual)) == expected;
           });
}

bool hasUnsafeCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool validPort(std::string_view port) {
    // The limit of five digits keeps stoi within int; "65536" gets past it and fails the range
    // test below.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) {
        return false;
    }
    int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    Url url;
    if (startsWithNoCase(text, "https://")) {
        url._secure = true;
        text.remove_prefix(8);
    } else if (startsWithNoCase(text, "http://")) {
        text.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    if (hasUnsafeCharacter(text)) {
        return std::nullopt;
    }
    text = text.substr(0, text.find('#'));
    std::size_t authorityEnd = text.find_first_of("/?");
    std::string_view authority = text.substr(0, authorityEnd);
    // A query may follow the host directly: "a.com?q=1" gives authority "a.com" and rest "?q=1",
    // which becomes the target "/?q=1".
    std::string_view rest = authorityEnd == std::string_view::npos ? "" : text.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }

    std::string_view host = authority;
    std::string_view port;
    // An IPv6 literal has colons of its own, so the port is looked for only after the bracket:
    // "[::1]:8080" gives host "::1" and port "8080".
    if (authority.starts_with('[')) {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        url._bracketed = true;
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':')) {
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else if (std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    // An empty port is fine when no colon was written; "a.com:" is refused.
    if (host.empty() || (!port.empty() && !validPort(port)) || (port.empty() && authority.ends_with(':'))) {
        return std::nullopt;
    }
    url._host = std::string(host);
    url._defaultPort = port.empty();
    url._port = port.empty() ? (url._secure ? "443" : "80") : std::string(port);
    url._target = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);
    return url;
}

std::string Url::hostHeader() const {
    std::string host = _bracketed ? "[" + _host + "]" : _host;
    return _defaultPort ? host : host + ":" + _port;
}

} // namespace platform::net
