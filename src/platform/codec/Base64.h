#pragma once

#include "platform/codec/Bytes.h"

#include <string>
#include <string_view>

namespace platform::codec {

// Base64 with the standard alphabet and "=" padding, on one line.
class Base64 {
public:
    static std::string encode(ByteView data);
    // Throws CodecError for a character outside the alphabet (white space included), a length
    // that is not a multiple of four, or misplaced padding.
    static Bytes decode(std::string_view text);
};

} // namespace platform::codec
