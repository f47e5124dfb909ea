#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace devserver::protocol {

// One frame of the socket protocol: a big-endian length, a big-endian flag word, the payload bytes.
struct Frame {
    static constexpr std::int32_t COMPRESSION_FLAG = 1;
    static constexpr std::size_t HEADER_SIZE = 8;
    // The client's keep-alive frame carries one space; the server's disconnect frame the text "0".
    static constexpr char KEEP_ALIVE_PAYLOAD[] = " ";
    static constexpr char DISCONNECT_PAYLOAD[] = "0";

    std::int32_t flags = 0;
    std::string payload;

    bool compressed() const { return (flags & COMPRESSION_FLAG) != 0; }
    bool isKeepAlive() const { return flags == 0 && payload == KEEP_ALIVE_PAYLOAD; }

    // The bytes on the wire: header and payload.
    std::string encode() const;
    static std::string disconnect();
};

} // namespace devserver::protocol
