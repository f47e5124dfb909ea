#pragma once

#include <cstdint>
#include <vector>

namespace platform::net {

// 32-bit whole numbers in network byte order, as frame headers carry them.
class BigEndian {
public:
    static void appendInt32(std::vector<std::uint8_t>& bytes, std::int32_t value);
    // Reads the four bytes at `bytes`.
    static std::int32_t readInt32(const std::uint8_t* bytes);
};

} // namespace platform::net
