/*
 * Writes an amount by working on its decimal digits as text, which avoids a second binary
 * rounding. The constructor picks the separators by language, and format rounds the absolute value
 * to one run of digits, splits it by the number of fraction digits, groups the whole part and puts
 * the sign back last.
 */
#include "platform/app/CurrencyFormatter.h"

#include "platform/app/DeviceFacts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace platform::app {

namespace {

struct Separators {
    std::string_view language;
    std::string_view decimal;
    std::string_view grouping;
};

// U+00A0 and U+202F keep a grouped amount on one line.
constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\xE2\x80\xAF";

constexpr std::array<Separators, 17> SEPARATORS{{
    {"en", ".", ","},
    {"de", ",", "."},
    {"es", ",", "."},
    {"it", ",", "."},
    {"nl", ",", "."},
    {"pt", ",", "."},
    {"da", ",", "."},
    {"tr", ",", "."},
    {"el", ",", "."},
    {"fr", ",", NARROW_NO_BREAK_SPACE},
    {"ru", ",", NO_BREAK_SPACE},
    {"pl", ",", NO_BREAK_SPACE},
    {"cs", ",", NO_BREAK_SPACE},
    {"sv", ",", NO_BREAK_SPACE},
    {"fi", ",", NO_BREAK_SPACE},
    {"nb", ",", NO_BREAK_SPACE},
    {"bg", ",", NO_BREAK_SPACE},
}};

// The amount's digits with the given number of them after the (left out) point, rounded half away
// from zero on the shortest decimal text that reads back as the amount, so that 1.005 gives 1.01
// as the player reads it, not the 1.00 of its binary value.
std::string roundedDigits(double amount, int fractionDigits) {
    // Ample for the longest fixed text of a finite double, so the conversion's error code is not
    // looked at. Callers pass a finite amount that is not negative, as a minus sign would end up
    // among the digits.
    std::array<char, 1100> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed);
    const std::string fixed(buffer.data(), written.ptr);
    const auto point = fixed.find('.');
    std::string whole = fixed.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : fixed.substr(point + 1);
    const auto kept = static_cast<std::size_t>(fractionDigits);
    // Only the first dropped digit decides: 1.005 with two digits has the fraction "005", whose
    // third digit rounds "100" up to "101".
    const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    // Cuts a long fraction and pads a short one, so 2.5 gives "250" for two digits.
    fraction.resize(kept, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        // Carries through trailing nines. 9.995 gives "999", which turns to "000" and gains a
        // leading 1: "1000", later split into 10 and 00.
        auto at = digits.rbegin();
        for (; at != digits.rend() && *at == '9'; ++at) {
            *at = '0';
        }
        if (at == digits.rend()) {
            digits.insert(digits.begin(), '1');
        } else {
            ++*at;
        }
    }
    return digits;
}

} // namespace

// The clamp also keeps the count from being negative, which the casts to size_t rely on. An
// unlisted language keeps the default point and comma.
CurrencyFormatter::CurrencyFormatter(const std::string& locale, int fractionDigits)
    : _fractionDigits(std::clamp(fractionDigits, 0, MAX_FRACTION_DIGITS)) {
    const std::string language = DeviceFacts::languageOf(locale);
    const auto found = std::find_if(SEPARATORS.begin(), SEPARATORS.end(),
                                    [&](const Separators& entry) { return entry.language == language; });
    if (found != SEPARATORS.end()) {
        _decimal = found->decimal;
        _grouping = found->grouping;
    }
}

std::string CurrencyFormatter::format(double amount) const {
    if (std::isnan(amount)) {
        return "NaN";
    }
    if (std::isinf(amount)) {
        return amount < 0 ? "-Infinity" : "Infinity";
    }
    std::string digits = roundedDigits(std::abs(amount), _fractionDigits);
    // An amount that rounds to zero loses its minus sign: -0.004 with two digits gives "0.00".
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(_fractionDigits);
    std::string text = groupedWhole(digits.substr(0, wholeLength));
    if (_fractionDigits > 0) {
        text += _decimal + digits.substr(wholeLength);
    }
    return amount < 0 && !zero ? "-" + text : text;
}

std::string CurrencyFormatter::groupedWhole(const std::string& digits) const {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Separates wherever a multiple of three digits is left: 1234567 gets a separator before
        // the 2 and before the 5. The check on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += _grouping;
        }
        grouped += digits[i];
    }
    return grouped;
}

} // namespace platform::app
