#pragma once

#include <cstdint>

namespace utils {

// A real turned into a 32-bit signed integer by cutting the fraction, wrapping modulo 2^32 as
// the integer conversion of the original runtime does; not-a-number and infinities give 0.
// Unlike a plain cast it is defined for every input.
std::int32_t toInt32(double value);

} // namespace utils
