/*
 * Cuts frames out of buffered bytes: append stores an arrival, and next collects first the header
 * and then the payload in _partialMessage. _partialMessageMissingLength tells the two phases apart
 * and keeps its value between calls, so the caller repeats next until it returns NeedMore and then
 * appends again.
 */
#include "comm/client/transport/socket/FrameReader.h"

#include "comm/client/transport/socket/SocketFrame.h"
#include "platform/net/BigEndian.h"

#include <algorithm>

namespace client::transport::socket {

void FrameReader::append(std::span<const std::uint8_t> arrival) {
    // Bytes already read are dropped here; unread ones stay in front of the new arrival.
    _arrival.erase(_arrival.begin(), _arrival.begin() + static_cast<std::ptrdiff_t>(_offset));
    _offset = 0;
    _arrival.insert(_arrival.end(), arrival.begin(), arrival.end());
}

FrameReader::Result FrameReader::next() {
    if (_partialMessageMissingLength < 0) {
        // With 3 header bytes held from an earlier arrival, this asks for 5 more.
        take(SocketFrame::HEADER_SIZE - _partialMessage.size());
        if (_partialMessage.size() < SocketFrame::HEADER_SIZE) {
            return {Status::NeedMore, std::nullopt};
        }
        const auto* header = reinterpret_cast<const std::uint8_t*>(_partialMessage.data());
        const std::int32_t length = platform::net::BigEndian::readInt32(header);
        // Checked before the length is used as an unsigned count, where a negative value would
        // turn huge.
        if (length <= 0 || length > SocketFrame::MAX_PAYLOAD_LENGTH) {
            reset();
            return {Status::BadLength, std::nullopt, length};
        }
        // Must come before clear, since header points into _partialMessage.
        _messageHeader = platform::net::BigEndian::readInt32(header + 4);
        _partialMessage.clear();
        _partialMessageMissingLength = length;
    }
    const auto missing = static_cast<std::size_t>(_partialMessageMissingLength);
    const std::size_t taken = std::min(missing, available());
    take(taken);
    _partialMessageMissingLength -= static_cast<std::int64_t>(taken);
    if (_partialMessageMissingLength > 0) {
        return {Status::NeedMore, std::nullopt};
    }
    Frame frame{_messageHeader, std::move(_partialMessage)};
    // A moved-from string has unspecified content, and the next header must start from an empty
    // one.
    _partialMessage.clear();
    _partialMessageMissingLength = -1;
    _messageHeader = 0;
    return {Status::FrameRead, std::move(frame)};
}

void FrameReader::reset() {
    _messageHeader = 0;
    _partialMessage.clear();
    _partialMessageMissingLength = -1;
    _arrival.clear();
    _offset = 0;
}

void FrameReader::take(std::size_t count) {
    const std::size_t n = std::min(count, available());
    const auto* start = _arrival.data() + _offset;
    _partialMessage.append(reinterpret_cast<const char*>(start), n);
    _offset += n;
}

} // namespace client::transport::socket
