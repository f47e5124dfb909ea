#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client::transport {

// A built payload, handed from the transport core to the transport that writes it.
struct TransportMessageContainer {
    // The payload text as sent (after compression and encryption).
    std::optional<std::string> message;
    // For a framed payload the frame header and the UTF-8 payload, else the payload alone.
    std::optional<std::vector<std::uint8_t>> bytes;
    bool compression = false;
};

} // namespace client::transport
