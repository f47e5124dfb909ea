/*
 * Checks two byte-level conversions with tables of cases: 32-bit integers to and from big-endian
 * bytes, and raw bytes to valid UTF-8 text. Integers are tested in both directions, text only in
 * decoding.
 */
#include "platform/net/BigEndian.h"
#include "platform/net/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace platform::net;

TEST(BigEndianTest, WritesAndReadsInNetworkOrder) {
    struct Case {
        std::int32_t value;
        std::vector<std::uint8_t> bytes;
    };
    // The highest byte comes first: 1000 is 3 * 256 + 232, hence 03 E8 at the end. The negative
    // and extreme values check that the sign bit survives both ways.
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0}},
        {1000, {0x00, 0x00, 0x03, 0xE8}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {INT32_MIN, {0x80, 0x00, 0x00, 0x00}},
        {INT32_MAX, {0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> written;
        BigEndian::appendInt32(written, c.value);
        EXPECT_EQ(written, c.bytes) << c.value;
        EXPECT_EQ(BigEndian::readInt32(c.bytes.data()), c.value) << c.value;
    }
}

TEST(Utf8Test, KeepsWellFormedTextAndReplacesEachMalformedSequence) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Malformed input costs one replacement character (U+FFFD) per byte, not per sequence: the
    // cut-off E2 82 gives two, the surrogate ED A0 80 three.
    const std::vector<Case> cases = {
        {"ascii", "abc", "abc"},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0"},
        {"stray continuation", "a\x80z", "a" + replacement + "z"},
        {"overlong slash", "\xC0\xAF", replacement + replacement},
        {"surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"cut short at the end", "ok\xE2\x82", "ok" + replacement + replacement},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Utf8::decode(bytes), c.text) << c.name;
    }
}
