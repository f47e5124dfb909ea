#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::display {

// Character and paragraph format of text; unset fields take the value of the format below.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> align; // "left", "center", "right", "justify"
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    // This format with every field that `over` sets taken from `over`.
    TextFormat merged(const TextFormat& over) const {
        TextFormat result = *this;
        const auto take = [](auto& into, const auto& from) {
            if (from) {
                into = from;
            }
        };
        take(result.font, over.font);
        take(result.size, over.size);
        take(result.color, over.color);
        take(result.bold, over.bold);
        take(result.italic, over.italic);
        take(result.underline, over.underline);
        take(result.align, over.align);
        take(result.leading, over.leading);
        take(result.letterSpacing, over.letterSpacing);
        return result;
    }

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform::display
