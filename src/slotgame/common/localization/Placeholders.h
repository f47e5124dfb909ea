#pragma once

#include <string>

namespace common::localization {

// Puts the value in for the first occurrence of the placeholder ("%0", "%1", ...) of a text of
// the "games" table; a text without it stays as it is.
inline std::string replaceFirst(std::string text, const std::string& placeholder, const std::string& value) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace common::localization
