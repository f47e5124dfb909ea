/*
 * Converts between UTF-8 text and the escaped form by way of UTF-16, because that form is defined
 * per 16-bit unit. escape decides for each unit whether it stays or becomes a code; unescape
 * collects units and turns them into UTF-8 only at the end, so that two codes forming a surrogate
 * pair join into one character.
 */
#include "foundation/client/util/ServerText.h"

#include "foundation/client/util/Utf16.h"

#include <cstdio>
#include <optional>

namespace client::util {

namespace {

bool keptAsIs(char16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::u16string_view(u"@*_+-./").find(c) != std::u16string_view::npos;
}

// Refuses the whole run at the first character that is no hex digit. Callers pass two or four
// digits, so the value fits a char16_t.
std::optional<unsigned> hexValue(std::u16string_view digits) {
    unsigned value = 0;
    for (char16_t c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value |= c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value |= c - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::string ServerText::escape(std::string_view text) {
    std::string out;
    for (char16_t c : Utf16::fromUtf8(text)) {
        if (keptAsIs(c)) {
            out += static_cast<char>(c);
        } else {
            char code[8];
            // 0xE4 gives "%E4" and 0x20AC gives "%u20AC"; the longer form and its terminator take
            // seven of the eight bytes.
            std::snprintf(code, sizeof code, c < 256 ? "%%%02X" : "%%u%04X", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out;
}

std::string ServerText::unescape(std::string_view text) {
    const std::u16string units = Utf16::fromUtf8(text);
    std::u16string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'%') {
            const std::u16string_view rest = std::u16string_view(units).substr(i + 1);
            // The u and its four digits are five units; the loop's own step passes the percent
            // sign. After a failed match the percent sign is kept as text.
            if (rest.size() >= 5 && rest[0] == u'u') {
                if (auto value = hexValue(rest.substr(1, 4))) {
                    out += static_cast<char16_t>(*value);
                    i += 5;
                    continue;
                }
            }
            if (rest.size() >= 2) {
                if (auto value = hexValue(rest.substr(0, 2))) {
                    out += static_cast<char16_t>(*value);
                    i += 2;
                    continue;
                }
            }
        }
        out += units[i];
    }
    return Utf16::toUtf8(out);
}

} // namespace client::util
