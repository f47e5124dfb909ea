/*
 * Reads, counts down and writes back a "left|total" pair of free spins.
 */
#include "devserver/game/PortalFreeSpins.h"

#include <charconv>

namespace devserver::game {

PortalFreeSpins::PortalFreeSpins(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos) {
        return;
    }
    const auto read = [](const char* begin, const char* end, int& value) {
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The number must fill its whole part, so "5|", "5|1x" and "-1|10" are all refused.
        return error == std::errc{} && stop == end && value >= 0;
    };
    int left = 0;
    int total = 0;
    if (read(text.data(), text.data() + bar, left) &&
        read(text.data() + bar + 1, text.data() + text.size(), total)) {
        // Members are set only once both numbers are read, so refused text leaves the object
        // switched off.
        _left = left;
        _total = total;
        _on = true;
    }
}

bool PortalFreeSpins::take() {
    if (_left <= 0) {
        return false;
    }
    --_left;
    return true;
}

std::optional<std::string> PortalFreeSpins::text() const {
    // Tests the switch, not the count: a used-up "0|10" is still reported.
    if (!_on) {
        return std::nullopt;
    }
    return std::to_string(_left) + "|" + std::to_string(_total);
}

} // namespace devserver::game
