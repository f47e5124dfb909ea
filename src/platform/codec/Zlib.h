#pragma once

#include "platform/codec/Bytes.h"

#include <cstddef>
#include <string>

namespace platform::codec {

// The zlib format (header, deflate data, Adler-32 trailer), without any length prefix.
// Each thread keeps one stream for each direction and resets it before every call, so that the
// stream's state (some 260 KB to compress) is set up once rather than per message; a call that
// fails leaves nothing behind for the next.
class Zlib {
public:
    // Inflating stops with an error past this many bytes of output, so that a small hostile
    // stream cannot exhaust memory.
    static constexpr std::size_t MAX_INFLATED_SIZE = 16 * 1024 * 1024;

    static Bytes deflate(ByteView data);
    // Throws CodecError for a stream that is corrupt, cut short, followed by other bytes, or
    // that inflates past maxSize.
    static Bytes inflate(ByteView stream, std::size_t maxSize = MAX_INFLATED_SIZE);
    // The same, the bytes taken as they stand for the characters of a text.
    static std::string inflateText(ByteView stream, std::size_t maxSize = MAX_INFLATED_SIZE);
};

} // namespace platform::codec
