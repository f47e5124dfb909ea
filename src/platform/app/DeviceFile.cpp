/*
 * Reads a file's bytes unchanged into a string; an empty file gives an empty string, which differs
 * from none.
 */
#include "platform/app/DeviceFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::app {

std::optional<std::string> DeviceFile::read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return content;
}

} // namespace platform::app
