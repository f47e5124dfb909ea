/*
 * Splits a host list into names and looks a name up by exact, case-sensitive comparison.
 */
#include "foundation/params/HostList.h"

#include <algorithm>

namespace params {

std::vector<std::string> HostList::parse(const std::optional<std::string>& text) {
    std::vector<std::string> hosts;
    std::string host;
    // The added comma closes the last name: "a,, b" gives "a" and "b", and no text gives an empty
    // list.
    for (char c : text.value_or("") + ",") {
        if (c == ',') {
            if (!host.empty()) {
                hosts.push_back(host);
            }
            host.clear();
        } else if (c != ' ') {
            host += c;
        }
    }
    return hosts;
}

bool HostList::contains(const std::vector<std::string>& hosts, const std::string& host) {
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

} // namespace params
