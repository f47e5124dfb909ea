#pragma once

#include <string>

namespace content::init {

// Where start-up files may come from: a folder, a verified https address, or plain http only to
// the local machine (the local game server). Any other plain http address could be rewritten on
// the way, so it is refused.
class ContentAddress {
public:
    static bool allowed(const std::string& location);
    // The address of a web site given by its host (and port): plain http to the local machine,
    // where the local game server runs, https everywhere else.
    static std::string siteAddress(const std::string& host);
};

} // namespace content::init
