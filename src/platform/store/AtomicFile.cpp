/*
 * Replaces or creates whole files through a temporary sibling. write() and create() both have
 * writeTemporary() fill and sync that file, then give it the target's name by rename() or link(),
 * and last sync the directory. Failures of the steps up to the new name surface as StoreError; the
 * directory sync and setAside() pass over theirs.
 */
#include "platform/store/AtomicFile.h"

#include "platform/store/StoreError.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::store {

namespace {

// Reads errno, so it has to be called before a clean-up call can change it.
std::string failure(const std::string& what, const std::filesystem::path& path) {
    return what + " '" + path.string() + "': " + std::strerror(errno);
}

void ensureDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw StoreError("Cannot create the directory '" + directory.string() + "': " + error.message());
    }
}

// Writes the content to a new temporary file beside the target and syncs it; answers its path.
std::filesystem::path writeTemporary(const std::filesystem::path& path, const std::string& content,
                                     mode_t mode) {
    ensureDirectory(path.parent_path());
    // The temporary file shares the target's directory because rename() and link() cannot cross
    // file systems.
    std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        throw StoreError(failure("Cannot create a temporary file for", path));
    }
    const std::filesystem::path temporary(pattern);
    bool ok = fchmod(fd, mode) == 0;
    // write() may take only part: if 6 of 10 bytes go out, the next pass starts at offset 6 with 4
    // left. An interrupted call is retried; a result of zero ends the loop as a failure.
    for (std::size_t written = 0; ok && written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        written += ok ? static_cast<std::size_t>(n) : 0;
    }
    // The content must reach the disk before the caller renames it into place, or a crash could
    // leave the target's name on incomplete data.
    ok = ok && fsync(fd) == 0;
    const std::string message = ok ? "" : failure("Cannot write", temporary);
    // close() stands first so that it runs even after a failure.
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        throw StoreError(message.empty() ? failure("Cannot close", temporary) : message);
    }
    return temporary;
}

void syncDirectory(const std::filesystem::path& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!std::filesystem::exists(path)) {
            return std::nullopt;
        }
        throw StoreError(failure("Cannot read", path));
    }
    std::ostringstream content;
    // An empty file sets the fail bit on content, not on in, so it comes back as an empty string
    // rather than as none.
    content << in.rdbuf();
    if (in.bad()) {
        throw StoreError(failure("Cannot read", path));
    }
    return content.str();
}

void AtomicFile::write(const std::filesystem::path& path, const std::string& content, mode_t mode) {
    const auto temporary = writeTemporary(path, content, mode);
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = failure("Cannot replace", path);
        unlink(temporary.c_str());
        throw StoreError(message);
    }
    syncDirectory(path.parent_path());
}

bool AtomicFile::create(const std::filesystem::path& path, const std::string& content, mode_t mode) {
    const auto temporary = writeTemporary(path, content, mode);
    // link() fails when the target exists, so two processes creating at once keep one file.
    const bool created = link(temporary.c_str(), path.c_str()) == 0;
    const std::string message = created || errno == EEXIST ? "" : failure("Cannot create", path);
    // After link() the file has two names; dropping the temporary one leaves the target intact.
    unlink(temporary.c_str());
    if (!message.empty()) {
        throw StoreError(message);
    }
    syncDirectory(path.parent_path());
    return created;
}

void AtomicFile::setAside(const std::filesystem::path& path) {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".unreadable-" + std::to_string(stamp), ignored);
}

} // namespace platform::store
