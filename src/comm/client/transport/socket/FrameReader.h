#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace client::transport::socket {

// Cuts the byte stream of one connection into frames, whatever the arrivals' boundaries: a
// header or a payload may be split at any byte and span any number of arrivals.
class FrameReader {
public:
    struct Frame {
        std::int32_t flags;
        std::string payload;
    };
    enum class Status {
        // A whole frame was read; more may follow in the same arrival.
        FrameRead,
        // The arrival is used up; what is left of a frame waits for the next one.
        NeedMore,
        // A length field of 0, below 0 or past the limit: the stream cannot be followed any more.
        BadLength,
    };
    struct Result {
        Status status;
        std::optional<Frame> frame;
        std::int32_t badLength = 0;
    };

    void append(std::span<const std::uint8_t> arrival);
    // The next frame from what has arrived.
    Result next();
    // Forgets the incomplete frame and whatever is left of the arrival.
    void reset();
    // The memory held for what has arrived and is not read yet. It follows the bytes that came,
    // never the length a header announces, so a header alone costs a peer nothing.
    std::size_t heldCapacity() const { return _partialMessage.capacity() + _arrival.capacity(); }

private:
    // Moves up to count bytes of the arrival into the incomplete frame.
    void take(std::size_t count);
    std::size_t available() const { return _arrival.size() - _offset; }

    std::int32_t _messageHeader = 0;
    // Header bytes while the header is incomplete, then payload bytes.
    std::string _partialMessage;
    // Payload bytes still missing; -1 while no header has been read.
    std::int64_t _partialMessageMissingLength = -1;
    std::vector<std::uint8_t> _arrival;
    std::size_t _offset = 0;
};

} // namespace client::transport::socket
