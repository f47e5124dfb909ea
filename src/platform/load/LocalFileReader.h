#pragma once

#include "platform/net/TransferResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::load {

// Reads a whole local file named by a plain path or a file: URL.
class LocalFileReader {
public:
    // The path of a plain path (without its query) or a "file:" URL (percent escapes decoded,
    // query and fragment dropped); empty for other schemes and for file URLs that name another host.
    static std::optional<std::string> pathOf(std::string_view location);
    // A missing or unreadable file is an I/O error; one the user may not read a security error.
    static net::TransferResult read(const std::string& path);

    static constexpr std::uintmax_t MAX_BYTES = 64 * 1024 * 1024;
};

} // namespace platform::load
