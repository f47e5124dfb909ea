/*
 * Turns a frame into its wire bytes, header first. The length counts the payload alone, without
 * the 8 header bytes: the disconnect frame becomes 00 00 00 01, 00 00 00 00, 30.
 */
#include "devserver/protocol/Frame.h"

namespace devserver::protocol {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    // Shifting makes the byte order independent of the host's own.
    out.push_back(static_cast<char>((value >> 24) & 0xFF));
    out.push_back(static_cast<char>((value >> 16) & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

} // namespace

std::string Frame::encode() const {
    std::string bytes;
    bytes.reserve(HEADER_SIZE + payload.size());
    appendBigEndian(bytes, static_cast<std::uint32_t>(payload.size()));
    appendBigEndian(bytes, static_cast<std::uint32_t>(flags));
    bytes += payload;
    return bytes;
}

std::string Frame::disconnect() {
    return Frame{0, DISCONNECT_PAYLOAD}.encode();
}

} // namespace devserver::protocol
