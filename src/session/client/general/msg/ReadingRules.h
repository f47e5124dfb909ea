#pragma once

#include <cstdint>
#include <string_view>

namespace client::general::msg {

// How the session messages turn an attribute's text into a value. A missing attribute is read
// as the empty text by every rule.
class ReadingRules {
public:
    // The whole text as a number, cut toward zero and wrapped into 32 bits; 0 for "" and for
    // text that is no number.
    static std::int32_t wholeNumber(std::string_view text);
    // The integer the text starts with (white space and a sign before it allowed); 0 when it
    // does not start with digits.
    static std::int32_t leadingInteger(std::string_view text);
    // The decimal number the text starts with; NaN when it does not start with one.
    static double leadingDecimal(std::string_view text);
    // The whole text as a number; 0 for "", NaN for text that is no number.
    static double wholeDecimal(std::string_view text);
    // "true" in any letter case.
    static bool flag(std::string_view text);
    // "true" in lower case only.
    static bool exactFlag(std::string_view text);
};

} // namespace client::general::msg
