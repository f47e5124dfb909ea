#pragma once

#include <string>

namespace common::models {

// The conversion between money (currency units) and the whole points the player sees.
class Denomination {
public:
    explicit Denomination(double moneyToPointsFactor) : _moneyToPointsFactor(moneyToPointsFactor) {}

    // The factor of a denomination: points per currency unit, a half rounded up.
    static double factorOf(double denomination);

    // Rounded to whole points, a half toward positive infinity.
    double moneyToPoints(double money) const;
    double pointsToMoney(double points) const { return points / _moneyToPointsFactor; }
    std::string calculateDisplayValue(double money) const;
    // "" for no number, else the shortest decimal text.
    static std::string safeDisplayString(double amount);

private:
    double _moneyToPointsFactor;
};

} // namespace common::models
