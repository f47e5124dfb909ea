#pragma once

#include <string>

namespace platform::app {

// Formats amounts of money as a locale writes them: grouped thousands, a fixed number of
// fraction digits with trailing zeros kept, and the locale's separators.
class CurrencyFormatter {
public:
    // A locale name such as "de_DE", "de-DE" or "en_US.UTF-8"; a language it does not know is
    // written the English way.
    explicit CurrencyFormatter(const std::string& locale, int fractionDigits = 2);

    // Rounded half away from zero; "NaN" or "Infinity" (with its sign) for what is not a number.
    std::string format(double amount) const;

    const std::string& decimalSeparator() const { return _decimal; }
    const std::string& groupingSeparator() const { return _grouping; }
    int fractionDigits() const { return _fractionDigits; }

    static constexpr int MAX_FRACTION_DIGITS = 6;

private:
    std::string groupedWhole(const std::string& digits) const;

    std::string _decimal = ".";
    std::string _grouping = ",";
    int _fractionDigits;
};

} // namespace platform::app
