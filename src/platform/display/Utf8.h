#pragma once

#include <cstddef>
#include <string>

namespace platform::display {

// Character positions in UTF-8 text, where the text fields count characters, not bytes.
struct Utf8 {
    static bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

    static std::size_t length(const std::string& text) {
        std::size_t count = 0;
        for (const char c : text) {
            count += !isContinuation(static_cast<unsigned char>(c));
        }
        return count;
    }

    // The byte offset of the character at `index`; the text's size for an index past the end.
    static std::size_t offsetOf(const std::string& text, std::size_t index) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!isContinuation(static_cast<unsigned char>(text[i]))) {
                if (seen == index) {
                    return i;
                }
                ++seen;
            }
        }
        return text.size();
    }
};

} // namespace platform::display
