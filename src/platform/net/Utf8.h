#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform::net {

// UTF-8 text from bytes that arrive from outside.
class Utf8 {
public:
    // The text of the bytes, with each malformed sequence (stray, overlong, surrogate, beyond
    // U+10FFFF, cut short) replaced by U+FFFD, so that what reaches a parser is always text.
    static std::string decode(std::span<const std::uint8_t> bytes);
};

} // namespace platform::net
