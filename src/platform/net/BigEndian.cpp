#include "platform/net/BigEndian.h"

namespace platform::net {

void BigEndian::appendInt32(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

std::int32_t BigEndian::readInt32(const std::uint8_t* bytes) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits = (bits << 8) | bytes[i];
    }
    return static_cast<std::int32_t>(bits);
}

} // namespace platform::net
