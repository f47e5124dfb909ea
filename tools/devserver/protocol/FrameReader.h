#pragma once

#include "devserver/protocol/Frame.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace devserver::protocol {

class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cuts the byte stream of one connection into frames, whatever sizes the bytes arrive in.
class FrameReader {
public:
    static constexpr std::size_t DEFAULT_MAX_PAYLOAD = 16 * 1024 * 1024;

    explicit FrameReader(std::size_t maxPayload = DEFAULT_MAX_PAYLOAD) : _maxPayload(maxPayload) {}

    // The frames completed by these bytes, in order. A length of 0 or less, or above the limit,
    // cannot be resynchronised: it throws FrameError and the connection must be dropped.
    std::vector<Frame> feed(std::string_view bytes);

    // Bytes held of a frame that has not arrived in full.
    std::size_t pendingBytes() const { return _buffer.size(); }

private:
    std::size_t _maxPayload;
    std::string _buffer;
};

} // namespace devserver::protocol
