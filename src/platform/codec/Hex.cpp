/*
 * Writes each byte as two digits, high half first, and reads such pairs back, checking the length
 * before any digit.
 */
#include "platform/codec/Hex.h"

#include "platform/codec/CodecError.h"

namespace platform::codec {

namespace {

constexpr std::string_view DIGITS = "0123456789abcdef";

// Gives 0 to 15, or -1 for anything else, which decode() tests before it combines two digits.
int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string Hex::encode(ByteView data) {
    std::string out;
    out.reserve(data.size() * 2);
    for (auto byte : data) {
        // 0x4F gives "4" and then "f".
        out += DIGITS[byte >> 4];
        out += DIGITS[byte & 15];
    }
    return out;
}

Bytes Hex::decode(std::string_view text) {
    if (text.size() % 2 != 0) {
        throw CodecError("hexadecimal: odd number of digits (" + std::to_string(text.size()) + ")");
    }
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digitValue(text[i]);
        int low = digitValue(text[i + 1]);
        // The high digit is reported first if both are bad: "zz" names position 0, "1z" position
        // 1.
        if (high < 0 || low < 0) {
            throw CodecError("hexadecimal: invalid digit at position " +
                             std::to_string(high < 0 ? i : i + 1));
        }
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return out;
}

} // namespace platform::codec
