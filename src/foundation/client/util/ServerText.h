#pragma once

#include <string>
#include <string_view>

namespace client::util {

// The escaped text form in which the server sends some texts: ASCII letters, digits and
// @*_+-./ as they are, other characters below 256 as "%XX", the rest as "%uXXXX".
class ServerText {
public:
    static std::string escape(std::string_view text);
    // Turns each valid "%XX" and "%uXXXX" back into its character; leaves anything else as it is.
    static std::string unescape(std::string_view text);
};

} // namespace client::util
