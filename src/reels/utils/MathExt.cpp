/*
 * Stateless number helpers; only randomInt() depends on something outside its arguments, the
 * current random source.
 */
#include "reels/utils/MathExt.h"

#include <cmath>

#include "platform/random/CurrentRandom.h"
#include "reels/utils/Int32.h"

namespace utils {

std::int32_t MathExt::randomInt(std::int32_t range) {
    // With range 6, a draw of 0.99 gives 5.94 and so 5.
    return toInt32(platform::random::CurrentRandom::get().uniform() * range);
}

double MathExt::modE(double dividend, double divisor) {
    double r = std::fmod(dividend, divisor);
    if (r < 0) {
        // Adds |divisor|: −7 by 3 and −7 by −3 both leave −1 and give 2.
        r = divisor > 0 ? r + divisor : r - divisor;
    }
    return r;
}

double MathExt::interpolate(double a, double b, double f) {
    // This form gives exactly b at f = 1 for finite values, where a + (b − a) × f may round off
    // it.
    return a * (1 - f) + b * f;
}

std::int32_t MathExt::sign(double value) {
    return value >= 0 ? 1 : -1;
}

std::int32_t MathExt::nearestLowerPow2(std::int32_t n) {
    // Unsigned, so that n − 1 wraps from the lowest value to the highest.
    auto bits = static_cast<std::uint32_t>(n);
    // Each pass clears the lowest set bit until one is left: 13, 12, 8.
    for (std::uint32_t rest = bits & (bits - 1); rest != 0; rest = bits & (bits - 1)) {
        bits = rest;
    }
    return static_cast<std::int32_t>(bits);
}

} // namespace utils
