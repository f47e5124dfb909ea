/*
 * Converts between decimal currency text and whole cents.
 */
#include "devserver/game/Money.h"

#include <cmath>
#include <cstdlib>

namespace devserver::game {

std::optional<Money::Cents> Money::parse(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The parse must end at the terminator, so "12x" is refused, and the upper bound keeps the
    // later multiplication by 100 within 64 bits.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0 || value > 1e13) {
        return std::nullopt;
    }
    // Rounding matters: 0.29 * 100 comes out just below 29 in binary, and a plain cast would give
    // 28.
    return static_cast<Cents>(std::llround(value * 100.0));
}

std::string Money::format(Cents cents) {
    const bool negative = cents < 0;
    const Cents magnitude = negative ? -cents : cents;
    std::string text = std::to_string(magnitude / 100);
    const Cents fraction = magnitude % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        // A trailing zero is dropped but a leading one stays: 1250 gives "12.5", 1205 gives
        // "12.05".
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return negative ? "-" + text : text;
}

} // namespace devserver::game
