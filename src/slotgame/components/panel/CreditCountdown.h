#pragma once

#include <cstdint>

namespace components::panel {

// Counts a value to zero one digit at a time: each step moves it by the weight of its most (or,
// with incSignificance, least) significant digit that is not 0, so 235 runs 135, 35, 25, 15, 5,
// 4, 3, 2, 1, 0.
class CreditCountdown {
public:
    static constexpr std::int64_t MAX_WEIGHT = 1'000'000'000'000'000;

    explicit CreditCountdown(bool incSignificance = false) : _incSignificance(incSignificance) { reset(); }

    double value() const { return _value; }
    // Also starts the weight again.
    void setValue(double value) {
        _value = value;
        reset();
    }
    // One step towards 0; false once every digit is 0.
    bool next();

private:
    void reset() { _weight = _incSignificance ? 1 : MAX_WEIGHT; }

    bool _incSignificance;
    double _value = 0;
    std::int64_t _weight = MAX_WEIGHT;
};

} // namespace components::panel
