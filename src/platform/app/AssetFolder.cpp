/*
 * Finds the app's asset folder from the path of its binary, using error codes so that file system
 * failures give none instead of an exception.
 */
#include "platform/app/AssetFolder.h"

#include <system_error>

namespace platform::app {

std::optional<std::filesystem::path> AssetFolder::beside(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    for (const char* candidate : {BUILD_TREE_FOLDER, INSTALLED_FOLDER}) {
        std::error_code error;
        // Resolves the "..", so /opt/bin gives /opt/share/velbrook. A missing folder is no error
        // here, hence the directory test that follows.
        const auto path = std::filesystem::weakly_canonical(folder / candidate, error);
        if (!error && std::filesystem::is_directory(path, error)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetFolder::ownExecutable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return path;
}

} // namespace platform::app
