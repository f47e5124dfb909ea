#pragma once

#include <string>

namespace content::init {

// Where start-up files may come from: a folder, a verified https address, or plain http only to
// the local machine (the local game server). Any other plain http address could be rewritten on
// the way, so it is refused.
class ContentAddress {
public:
    static bool allowed(const std::string& location);
};

} // namespace content::init
