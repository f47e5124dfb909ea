/*
 * Builds an outgoing frame, header and payload, in one buffer.
 */
#include "comm/client/transport/socket/SocketFrame.h"

#include "platform/net/BigEndian.h"

namespace client::transport::socket {

using platform::net::BigEndian;

std::vector<std::uint8_t> SocketFrame::write(std::string_view payload, std::int32_t flags) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(HEADER_SIZE + payload.size());
    // The length counts the payload alone: the one-space keep-alive has length 1 and makes 9
    // bytes.
    BigEndian::appendInt32(bytes, static_cast<std::int32_t>(payload.size()));
    BigEndian::appendInt32(bytes, flags);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

} // namespace client::transport::socket
