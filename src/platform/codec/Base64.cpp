#include "platform/codec/Base64.h"

#include "platform/codec/CodecError.h"

#include <array>

namespace platform::codec {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr std::uint8_t INVALID = 0xFF;

constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(INVALID);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr auto DECODE = makeDecodeTable();

} // namespace

std::string Base64::encode(ByteView data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        std::uint32_t group = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += ALPHABET[group >> 6 & 63];
        out += ALPHABET[group & 63];
    }
    if (std::size_t rest = data.size() - i) {
        std::uint32_t group = data[i] << 16 | (rest == 2 ? data[i + 1] << 8 : 0);
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += rest == 2 ? ALPHABET[group >> 6 & 63] : PAD;
        out += PAD;
    }
    return out;
}

Bytes Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CodecError("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == PAD) {
        padding = text[text.size() - 2] == PAD ? 2 : 1;
    }
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            bool padded = last && j >= 4 - padding;
            std::uint8_t value = padded ? 0 : DECODE[static_cast<unsigned char>(c)];
            if (padded ? c != PAD : value == INVALID) {
                throw CodecError("Base64: invalid character at position " + std::to_string(i + j));
            }
            group = group << 6 | value;
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (!last || padding < 2) {
            out.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (!last || padding < 1) {
            out.push_back(static_cast<std::uint8_t>(group));
        }
    }
    return out;
}

} // namespace platform::codec
