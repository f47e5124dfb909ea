/*
 * Reduces a real to the range of 32 bits before casting, as casting an out-of-range real is
 * undefined.
 */
#include "reels/utils/Int32.h"

#include <cmath>

namespace utils {

std::int32_t toInt32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double twoToThe32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), twoToThe32);
    // fmod keeps the dividend's sign: −1.5 is cut to −1, becomes 4294967295 here and ends as −1
    // again.
    if (wrapped < 0) {
        wrapped += twoToThe32;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

} // namespace utils
