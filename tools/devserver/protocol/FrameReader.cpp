/*
 * Collects received bytes in a buffer and cuts off each frame once its header and payload are
 * complete. An unfinished rest stays in the buffer for the next feed().
 */
#include "devserver/protocol/FrameReader.h"

#include <cstdint>

namespace devserver::protocol {

namespace {

std::int32_t readBigEndian(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
        // overwrite the bits already gathered.
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::vector<Frame> FrameReader::feed(std::string_view bytes) {
    _buffer.append(bytes);
    std::vector<Frame> frames;
    std::size_t offset = 0;
    while (_buffer.size() - offset >= Frame::HEADER_SIZE) {
        const std::int32_t length = readBigEndian(_buffer, offset);
        // The check comes before the wait for the payload, so an oversized length is rejected as
        // soon as its header is in. Frames cut earlier in the same call are lost with the
        // exception.
        if (length <= 0 || static_cast<std::size_t>(length) > _maxPayload) {
            _buffer.clear();
            throw FrameError("invalid frame length " + std::to_string(length));
        }
        const auto total = Frame::HEADER_SIZE + static_cast<std::size_t>(length);
        // With a length of 5 the total is 13: 20 buffered bytes give one frame and leave 7, too
        // few for another header.
        if (_buffer.size() - offset < total) {
            break;
        }
        frames.push_back(
            Frame{readBigEndian(_buffer, offset + 4),
                  _buffer.substr(offset + Frame::HEADER_SIZE, static_cast<std::size_t>(length))});
        offset += total;
    }
    _buffer.erase(0, offset);
    return frames;
}

} // namespace devserver::protocol
