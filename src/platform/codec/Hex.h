#pragma once

#include "platform/codec/Bytes.h"

#include <string>
#include <string_view>

namespace platform::codec {

// Two hexadecimal digits a byte, nothing between the bytes.
class Hex {
public:
    // Lower-case digits.
    static std::string encode(ByteView data);
    // Digits of either case. Throws CodecError for an odd length or a character that is no digit.
    static Bytes decode(std::string_view text);
};

} // namespace platform::codec
