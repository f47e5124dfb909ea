#pragma once

#include <optional>
#include <string>
#include <vector>

namespace params {

// The hosts a start parameter such as "allowedGameHosts" lists: names separated by commas,
// blanks ignored.
class HostList {
public:
    static std::vector<std::string> parse(const std::optional<std::string>& text);
    static bool contains(const std::vector<std::string>& hosts, const std::string& host);
};

} // namespace params
