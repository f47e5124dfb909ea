#pragma once

#include <cstdint>

namespace utils {

// Number helpers shared by the reel code and the games.
class MathExt final {
public:
    MathExt() = delete;

    // The integer part of a uniform draw from [0, 1) times range: 0 … range − 1 for range ≥ 1,
    // 0 for range 0. Draws from the current random source.
    static std::int32_t randomInt(std::int32_t range);

    // The non-negative remainder: in [0, |divisor|) for a non-zero divisor, not-a-number for 0.
    static double modE(double dividend, double divisor);

    // a × (1 − f) + b × f, in exactly this form.
    static double interpolate(double a, double b, double f);

    // 1 for value ≥ 0 (so also for −0), else −1; not-a-number gives −1.
    static std::int32_t sign(double value);

    // The value of the highest set bit of n: the largest power of two not above n for n ≥ 1,
    // 0 for 0, and the lowest 32-bit value for a negative n.
    static std::int32_t nearestLowerPow2(std::int32_t n);
};

} // namespace utils
