#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver::net {

// The path and query of a request target, percent-decoded.
struct RequestTarget {
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;

    static RequestTarget parse(const std::string& target);
    // Undoes %XX escapes (and "+" as a blank in queries); a broken escape gives nothing.
    static std::optional<std::string> decode(const std::string& text, bool plusIsSpace);
    std::string value(const std::string& key) const;
};

} // namespace devserver::net
