/*
 * Wraps doubles into 32 bits by taking a floating-point remainder first, because casting an
 * out-of-range double straight to an integer is undefined.
 */
#include "platform/number/WholeNumber.h"

#include <cmath>

namespace platform::number {

namespace {

constexpr double TWO_TO_32 = 4294967296.0;

} // namespace

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double wrapped = std::fmod(std::trunc(value), TWO_TO_32);
    // fmod keeps the sign of its input: -1 stays -1 and becomes 4294967295.
    if (wrapped < 0) {
        wrapped += TWO_TO_32;
    }
    return static_cast<std::uint32_t>(wrapped);
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

bool isInt32(double value) {
    // NaN fails the first comparison, the infinities the range.
    return std::trunc(value) == value && value >= -2147483648.0 && value <= 2147483647.0;
}

} // namespace platform::number
