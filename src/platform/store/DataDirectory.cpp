/*
 * Works out paths from the environment alone, creating nothing; fileFor() puts an encoded file
 * name under root().
 */
#include "platform/store/DataDirectory.h"

#include "platform/store/StoreError.h"

#include <cstdio>
#include <cstdlib>

namespace platform::store {

std::filesystem::path DataDirectory::root() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as an empty one is, and HOME decides.
    if (dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / "velbrook";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        throw StoreError("Neither XDG_DATA_HOME nor HOME is set; no place for local stores");
    }
    return std::filesystem::path(home) / ".local" / "share" / "velbrook";
}

std::filesystem::path DataDirectory::fileFor(const std::string& storeName, const std::string& extension) {
    std::string encoded = "s_";
    for (unsigned char c : storeName) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_') {
            encoded += static_cast<char>(c);
        } else {
            // Other bytes become a percent sign and two hex digits, so "a/b" gives "s_a%2Fb". The
            // percent sign is itself escaped, which keeps different names from encoding alike.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return root() / (encoded + extension);
}

} // namespace platform::store
