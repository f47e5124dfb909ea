#pragma once

#include <cstdint>
#include <string>

namespace halvanelib {

// A reel or symbol id that the outcome sends as text: its whole number, 0 for a text that is
// not a plain number (or too long to be one).
inline std::int32_t readTextId(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::stoi(text);
}

} // namespace halvanelib
