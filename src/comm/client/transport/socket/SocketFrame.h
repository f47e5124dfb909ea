#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace client::transport::socket {

// The socket's frame: a big-endian 32-bit payload length, a big-endian 32-bit flag word and the
// payload's UTF-8 bytes.
class SocketFrame {
public:
    static constexpr std::size_t HEADER_SIZE = 8;
    // Longer frames are refused: a length field past this is no frame the server sends.
    static constexpr std::int32_t MAX_PAYLOAD_LENGTH = 16 * 1024 * 1024;
    // One space: the keep-alive frame carries it and is never encrypted.
    static constexpr std::string_view KEEP_ALIVE_PAYLOAD = " ";

    static std::vector<std::uint8_t> write(std::string_view payload, std::int32_t flags);
};

} // namespace client::transport::socket
