#pragma once

#include <cstdint>

namespace platform::number {

// A real cut toward zero and wrapped modulo 2^32 into a signed 32-bit integer; NaN and the
// infinities give 0.
std::int32_t toInt32(double value);
// The same wrap into the range 0 to 2^32 - 1.
std::uint32_t toUint32(double value);
// True for a value with no fraction that lies in the signed 32-bit range.
bool isInt32(double value);

} // namespace platform::number
