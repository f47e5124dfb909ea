#pragma once

#include <stdexcept>

namespace platform::codec {

// Input that a codec cannot decode: malformed Base64 or hexadecimal, a broken zlib stream.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::codec
