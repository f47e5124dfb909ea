#pragma once

#include <string>

namespace client::version {

class VersionManager {
public:
    // The client version text.
    static const std::string& getVersion();
};

} // namespace client::version
