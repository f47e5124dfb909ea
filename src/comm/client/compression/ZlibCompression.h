#pragma once

#include <string>

namespace client::compression {

// The compressed payload form: the zlib stream of the text's UTF-8 bytes, as Base64 text.
// Invalid input throws the codec's error; the callers decide what a failure means.
class ZlibCompression {
public:
    static std::string compress(const std::string& input);
    static std::string uncompress(const std::string& input);
};

} // namespace client::compression
