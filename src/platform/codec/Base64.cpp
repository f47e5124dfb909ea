/*
 * Turns bytes into Base64 text and back, three bytes to four characters. Encoding fills the output
 * with padding first and writes characters over it. Decoding settles the length and the padding
 * count up front, which fixes the output size; a loop then takes all groups but the last, and
 * decodeLast() takes that one, the only place where padding is accepted. Both decoding paths look
 * characters up in one table and report the position of the first bad character.
 */
#include "platform/codec/Base64.h"

#include "platform/codec/CodecError.h"

#include <array>

namespace platform::codec {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr std::uint8_t INVALID = 0xFF;

// Built at compile time. With 256 entries, any character cast to unsigned char is a valid index,
// so lookups need no range check. 'A' gives 0, '/' gives 63, and '=' stays INVALID.
constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(INVALID);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr auto DECODE = makeDecodeTable();

[[noreturn]] void throwAt(std::size_t position) {
    throw CodecError("Base64: invalid character at position " + std::to_string(position));
}

// The first character of the group at `start` that is outside the alphabet.
[[noreturn]] void throwInvalid(std::string_view text, std::size_t start, std::size_t count) {
    for (std::size_t j = 0; j < count; ++j) {
        if (DECODE[static_cast<unsigned char>(text[start + j])] == INVALID) {
            throwAt(start + j);
        }
    }
    // Not reached when the group does hold an invalid character; it keeps the promise of
    // [[noreturn]].
    throwAt(start);
}

// The last group, which alone may end in padding; its characters that are not padding must be
// in the alphabet, and the padding must be where the padding count says.
void decodeLast(std::string_view text, std::size_t start, std::size_t padding, std::uint8_t* next) {
    const std::string_view group = text.substr(start);
    std::uint32_t bits = 0;
    for (std::size_t j = 0; j < 4; ++j) {
        const char c = group[j];
        // With two paddings, positions 2 and 3 must be '='. In "A===" the padding count is still
        // 2, so the '=' at position 1 is looked up as a character and rejected there.
        const bool padded = j >= 4 - padding;
        const std::uint8_t value = padded ? 0 : DECODE[static_cast<unsigned char>(c)];
        if (padded ? c != PAD : value == INVALID) {
            throwAt(start + j);
        }
        // "TWE=" gives 19, 22, 4 and 0, which join to 0x4D6100; the upper two bytes, 4D 61, are
        // the output.
        bits = bits << 6 | value;
    }
    next[0] = static_cast<std::uint8_t>(bits >> 16);
    // The output was sized without the padded bytes, so writing them would run past its end.
    if (padding < 2) {
        next[1] = static_cast<std::uint8_t>(bits >> 8);
    }
    if (padding < 1) {
        next[2] = static_cast<std::uint8_t>(bits);
    }
}

} // namespace

std::string Base64::encode(ByteView data) {
    // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 * 4 = 8 characters.
    std::string out((data.size() + 2) / 3 * 4, PAD);
    char* next = out.data();
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t group = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        next[0] = ALPHABET[group >> 18 & 63];
        next[1] = ALPHABET[group >> 12 & 63];
        next[2] = ALPHABET[group >> 6 & 63];
        next[3] = ALPHABET[group & 63];
        next += 4;
    }
    if (const std::size_t rest = data.size() - i) {
        // Missing bytes count as zero bits. A lone 0x4D gives the values 19 and 16, hence "TQ==",
        // the last two characters being the fill.
        const std::uint32_t group = data[i] << 16 | (rest == 2 ? data[i + 1] << 8 : 0);
        next[0] = ALPHABET[group >> 18 & 63];
        next[1] = ALPHABET[group >> 12 & 63];
        if (rest == 2) {
            next[2] = ALPHABET[group >> 6 & 63];
        }
    }
    return out;
}

Bytes Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CodecError("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == PAD) {
        // The length is a multiple of four and not zero, so a second-last character exists.
        padding = text[text.size() - 2] == PAD ? 2 : 1;
    }
    Bytes out(text.size() / 4 * 3 - padding);
    std::uint8_t* next = out.data();
    // The last group is held back even when it has no padding.
    const std::size_t whole = text.empty() ? 0 : text.size() - 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        const std::uint8_t a = DECODE[static_cast<unsigned char>(text[i])];
        const std::uint8_t b = DECODE[static_cast<unsigned char>(text[i + 1])];
        const std::uint8_t c = DECODE[static_cast<unsigned char>(text[i + 2])];
        const std::uint8_t d = DECODE[static_cast<unsigned char>(text[i + 3])];
        // INVALID is the only value with its top bits set.
        if ((a | b | c | d) & 0xC0) {
            throwInvalid(text, i, 4);
        }
        const std::uint32_t group =
            std::uint32_t(a) << 18 | std::uint32_t(b) << 12 | std::uint32_t(c) << 6 | d;
        next[0] = static_cast<std::uint8_t>(group >> 16);
        next[1] = static_cast<std::uint8_t>(group >> 8);
        next[2] = static_cast<std::uint8_t>(group);
        next += 3;
    }
    if (!text.empty()) {
        decodeLast(text, whole, padding, next);
    }
    return out;
}

} // namespace platform::codec
