#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::number {

// Numbers read from and written as text the way the protocol's texts were made: every number
// is a 64-bit real, and a text that is no number reads as NaN rather than failing.

// The whole text as a number: white space around it allowed, decimal with optional fraction
// and exponent, "0x" hexadecimal, "Infinity" with an optional sign. "" and white space alone
// give 0; anything else gives NaN.
double toNumber(std::string_view text);

// The whole text as a plain decimal number: an optional sign, digits with an optional point and
// fraction, an optional exponent, and nothing else (no white space, no "0x", "Infinity" or
// "NaN"). None for any other text and for one beyond the range of a real.
std::optional<double> parseDecimal(std::string_view text);

// The whole number at the start of the text, after leading white space and an optional sign;
// the rest of the text is ignored, so "12.9" gives 12. Radix 0 reads decimal, or hexadecimal
// after "0x"; 2 to 36 read that radix. NaN when no digit starts the text or the radix is
// outside that range.
double parseInt(std::string_view text, int radix = 0);

// The whole text as a number, then cut toward zero and wrapped into 32 bits; a text that is
// no number gives 0.
std::int32_t toInt32(std::string_view text);
std::uint32_t toUint32(std::string_view text);

// The shortest decimal text that reads back as the same value: "5", "0.1", "-3.25", plain
// from 1e-6 up to below 1e21 and in exponent form outside ("1e+21", "1.5e-7"), "NaN",
// "Infinity", "-Infinity"; negative zero is "0".
std::string toString(double value);

} // namespace platform::number
