#pragma once

#include <filesystem>
#include <optional>

namespace platform::app {

// Where the art and sounds that ship with the app lie, whatever folder it is started from: in a
// build tree the "assets" folder next to the binary, installed "share/velbrook" beside the
// prefix's "bin" folder.
class AssetFolder {
public:
    // The first of the two that exists for the binary at that path, or none.
    static std::optional<std::filesystem::path> beside(const std::filesystem::path& executable);
    // The running binary's own path, or none when the system does not tell it.
    static std::optional<std::filesystem::path> ownExecutable();

    static constexpr const char* BUILD_TREE_FOLDER = "assets";
    static constexpr const char* INSTALLED_FOLDER = "../share/velbrook";
};

} // namespace platform::app
