#pragma once

#include <string>
#include <string_view>

namespace client::util {

// The server's texts are sequences of 16-bit characters; ours are UTF-8. These convert between
// the two, so that rules stated per 16-bit character can be applied as stated.
class Utf16 {
public:
    // Malformed UTF-8 bytes each become U+FFFD.
    static std::u16string fromUtf8(std::string_view text);
    // A surrogate half without its partner becomes U+FFFD.
    static std::string toUtf8(std::u16string_view text);
};

} // namespace client::util
