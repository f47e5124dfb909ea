#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace platform::store {

// Whole-file reads and writes in which a reader sees either the old or the new content, never
// a part: the new content goes to a temporary file that is synced and then renamed over the old.
class AtomicFile {
public:
    // None when the file does not exist; throws StoreError when it exists but cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Creates the directory as needed (only the user may enter it); throws StoreError.
    static void write(const std::filesystem::path& path, const std::string& content, mode_t mode = 0600);
    // Writes the file only if none exists yet; answers false when one already did.
    static bool create(const std::filesystem::path& path, const std::string& content, mode_t mode = 0600);
    // Keeps an unusable file under another name, so that the next write does not destroy it.
    static void setAside(const std::filesystem::path& path);
};

} // namespace platform::store
