/*
 * Steps _value towards zero by _weight, which keeps its place between calls, so digits already
 * cleared are not looked at again.
 */
#include "slotgame/components/panel/CreditCountdown.h"

#include <cmath>

namespace components::panel {

bool CreditCountdown::next() {
    while (_weight >= 1 && _weight <= MAX_WEIGHT) {
        // A fraction stays: 2.5 runs 1.5, 0.5, then next returns false.
        const auto whole = static_cast<std::int64_t>(std::floor(std::fabs(_value)));
        if ((whole / _weight) % 10 != 0) {
            _value += _value > 0 ? -static_cast<double>(_weight) : static_cast<double>(_weight);
            return true;
        }
        _weight = _incSignificance ? _weight * 10 : _weight / 10;
    }
    return false;
}

} // namespace components::panel
