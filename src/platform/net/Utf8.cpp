/*
 * Copies well-formed UTF-8 sequences through unchanged and puts a replacement character in place
 * of the rest. decode() asks sequenceLength() about the front of the remaining bytes and moves on
 * by at least one byte each time, so it always ends.
 */
#include "platform/net/Utf8.h"

namespace platform::net {

namespace {

constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";

// The length of the well-formed sequence at the start of bytes, or 0.
std::size_t sequenceLength(std::span<const std::uint8_t> bytes) {
    // Needs at least one byte, which decode()'s loop condition ensures.
    std::uint8_t lead = bytes[0];
    if (lead < 0x80) {
        return 1;
    }
    struct Form {
        std::uint8_t mask, marker;
        std::size_t length;
        std::uint32_t lowest;
    };
    // `lowest` is the smallest code point that needs this length. C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    static constexpr Form forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& candidate : forms) {
        if ((lead & candidate.mask) == candidate.marker) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return 0;
    }
    std::size_t length = form->length;
    std::uint32_t point = lead & static_cast<std::uint8_t>(~form->mask);
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (bytes[i] & 0x3F);
    }
    bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < form->lowest || point > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

std::string Utf8::decode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            text += REPLACEMENT;
            // Skips a single byte, so the next one is judged afresh: a cut-short E2 82 gives two
            // replacements.
            length = 1;
        } else {
            text.append(reinterpret_cast<const char*>(bytes.data()), length);
        }
        bytes = bytes.subspan(length);
    }
    return text;
}

} // namespace platform::net
