/*
 * Judges a start-up location by its scheme and host, and uses the same test to choose between http
 * and https for a site.
 */
#include "host/content/init/ContentAddress.h"

#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

namespace content::init {

bool ContentAddress::allowed(const std::string& location) {
    // Eight characters are enough to hold the prefix of seven, and lower case makes HTTP and http
    // match alike.
    std::string lower(location.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (!lower.starts_with("http://")) {
        return true;
    }
    auto url = platform::net::Url::parse(location);
    if (!url) {
        return false;
    }
    const auto& host = url->host();
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

std::string ContentAddress::siteAddress(const std::string& host) {
    const std::string local = "http://" + host;
    return allowed(local) ? local : "https://" + host;
}

} // namespace content::init
