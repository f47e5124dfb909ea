#pragma once

#include <filesystem>
#include <string>

namespace platform::store {

// Where the app keeps what survives a restart: "velbrook" under $XDG_DATA_HOME, or under
// ~/.local/share when that is not set.
class DataDirectory {
public:
    static std::filesystem::path root();
    // The file of a named store. The name is encoded so that no name can leave the directory.
    static std::filesystem::path fileFor(const std::string& storeName, const std::string& extension);
};

} // namespace platform::store
