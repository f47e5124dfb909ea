/*
 * Converts between character indices, byte offsets and code points for UTF-8 strings. length() and
 * offsetOf() count the bytes that start a character, scanning from the front on each call, while
 * decode() and encode() turn text into code points and back. The functions keep no state.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::display {

// Character positions in UTF-8 text, where the text fields count characters, not bytes.
struct Utf8 {
    // Continuation bytes have the bit pattern 10xxxxxx, 0x80 to 0xBF.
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
            // In "aéb", the bytes 61 C3 A9 62, index 2 skips A9 and gives offset 3.
            if (!isContinuation(static_cast<unsigned char>(text[i]))) {
                if (seen == index) {
                    return i;
                }
                ++seen;
            }
        }
        return text.size();
    }

    // The characters of the text; a malformed byte reads as U+FFFD.
    static std::vector<char32_t> decode(const std::string& text) {
        std::vector<char32_t> result;
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot
            // start a character.
            const int extra = lead < 0x80           ? 0
                              : (lead >> 5) == 0x6  ? 1
                              : (lead >> 4) == 0xE  ? 2
                              : (lead >> 3) == 0x1E ? 3
                                                    : -1;
            // Also catches a sequence cut off by the end of the text, so the loop below never
            // reads past it.
            if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
                result.push_back(0xFFFD);
                ++i;
                continue;
            }
            // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E2 82
            // AC gives 2, then 0x82, then 0x20AC.
            char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
            bool valid = true;
            for (int k = 1; k <= extra; ++k) {
                const unsigned char next = static_cast<unsigned char>(text[i + k]);
                valid = valid && isContinuation(next);
                c = (c << 6) | (next & 0x3F);
            }
            result.push_back(valid ? c : 0xFFFD);
            // After a bad sequence just the lead is skipped, so C3 41 reads as U+FFFD and then
            // "A".
            i += valid ? extra + 1 : 1;
        }
        return result;
    }

    // Picks the shortest form by range: U+00E9 becomes C3 A9.
    static std::string encode(char32_t c) {
        std::string out;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        return out;
    }
};

} // namespace platform::display
