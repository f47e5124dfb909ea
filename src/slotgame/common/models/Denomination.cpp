#include "slotgame/common/models/Denomination.h"

#include "platform/number/NumberText.h"

#include <cmath>

namespace common::models {

namespace {

// std::round takes halves away from zero; points take them toward positive infinity.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace

double Denomination::factorOf(double denomination) {
    return roundHalfUp(1 / denomination);
}

double Denomination::moneyToPoints(double money) const {
    return roundHalfUp(money * _moneyToPointsFactor);
}

std::string Denomination::calculateDisplayValue(double money) const {
    return safeDisplayString(moneyToPoints(money));
}

std::string Denomination::safeDisplayString(double amount) {
    return std::isnan(amount) ? "" : platform::number::toString(amount);
}

} // namespace common::models
