/*
 * Turns a location into a file system path, then reads that file into memory in one go. pathOf
 * tells plain paths from URLs and gives nothing for addresses it cannot serve; read takes such a
 * path and reports failures as a TransferResult. The two share no state.
 */
#include "platform/load/LocalFileReader.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::load {

namespace {

// Wants at least two characters before the colon, so "C:/a.txt" counts as a plain path and not as
// a URL. A slash before the colon also makes it plain, as in "dir/a:b".
bool hasScheme(std::string_view location) {
    std::size_t colon = location.find(':');
    if (colon == std::string_view::npos || colon < 2 ||
        !std::isalpha(static_cast<unsigned char>(location[0]))) {
        return false;
    }
    for (char c : location.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

// Gives nothing for a broken escape such as "%4" or "%zz" rather than keeping it as text; "a%20b"
// becomes "a b".
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            return std::nullopt;
        }
        decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    // A NUL would cut the path short at the system call.
    if (decoded.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return decoded;
}

} // namespace

std::optional<std::string> LocalFileReader::pathOf(std::string_view location) {
    if (!hasScheme(location)) {
        // Content addresses carry a version query for caches; a plain path names the file without it.
        return std::string(location.substr(0, location.find('?')));
    }
    constexpr std::string_view scheme = "file:";
    if (location.size() < scheme.size() ||
        !std::equal(scheme.begin(), scheme.end(), location.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
        return std::nullopt;
    }
    std::string_view rest = location.substr(scheme.size());
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        std::size_t slash = rest.find('/');
        std::string_view host = rest.substr(0, slash);
        if (slash == std::string_view::npos || (!host.empty() && host != "localhost")) {
            return std::nullopt;
        }
        rest = rest.substr(slash);
    }
    // Cut before decoding, so an escaped "%3F" stays in the file name as a question mark.
    return percentDecoded(rest.substr(0, rest.find_first_of("?#")));
}

net::TransferResult LocalFileReader::read(const std::string& path) {
    // A directory, a device or a pipe would never end or not read as a text; a pipe would not
    // even open without a writer.
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    // A missing path passes here and fails at the open below, which supplies the system's reason.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return net::TransferResult::ioError(path + ": not a regular file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Saved first, since building the message may overwrite errno.
        int cause = errno;
        std::string message = path + ": " + std::strerror(cause);
        return cause == EACCES || cause == EPERM ? net::TransferResult::securityError(message)
                                                 : net::TransferResult::ioError(message);
    }
    if (std::filesystem::file_size(path, error) > MAX_BYTES) {
        return net::TransferResult::ioError(path + ": larger than " + std::to_string(MAX_BYTES) + " bytes");
    }
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on file, and still ends as a success with empty
    // data.
    text << file.rdbuf();
    if (file.bad()) {
        return net::TransferResult::ioError(path + ": read failed");
    }
    return net::TransferResult::success(std::move(text).str());
}

} // namespace platform::load
