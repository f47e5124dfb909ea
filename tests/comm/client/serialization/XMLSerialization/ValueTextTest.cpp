/*
 * Checks both directions of the conversion between typed values and their protocol text: writing a
 * value, reading a text as a requested kind, and reading numbers directly. Expectations sit mostly
 * in tables of input and result, and a failing table row prints the text concerned. Number reading
 * is also held against the general number reader, over fixed edge cases and generated decimals, so
 * that the two must agree text by text. No state passes from one test to the next.
 */
#include "comm/client/serialization/XMLSerialization/ValueText.h"

#include "comm/client/interfaces/models/CardSuit.h"
#include "platform/number/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using client::serialization::xmlserialization::ValueText;
using platform::reflect::DateTime;
using platform::reflect::Value;
using platform::reflect::ValueKind;

// An empty optional means that there is no text to write, which is different from writing an empty
// text. It is expected for the empty value, for an enumeration whose CurrentType is not set, and
// for an object that is not an enumeration.
TEST(ValueTextTest, WritesEachKindInItsProtocolForm) {
    auto suit = std::make_shared<client::interfaces::models::CardSuit>();
    struct Case {
        Value value;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {std::string("a&b"), "a&b"},
        {std::int32_t{-12}, "-12"},
        {std::uint32_t{4294967295u}, "4294967295"},
        {100000.0, "100000"},
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {true, "true"},
        {false, "false"},
        {DateTime(std::chrono::milliseconds(1714566600250)), "2024-05-01T12:30:00.250Z"},
        {std::monostate{}, std::nullopt},
        {platform::ObjectPtr(suit), std::nullopt},
        {platform::ObjectPtr(std::make_shared<platform::Text>("not an enumeration")), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText::write(c.value), c.text) << c.text.value_or("none");
    }
    // The table holds a shared pointer to this same suit, so setting CurrentType has to wait until
    // the loop is done. Set earlier, it would turn the expected empty result into "H".
    suit->CurrentType = "H";
    EXPECT_EQ(ValueText::write(platform::ObjectPtr(suit)), "H");
}

TEST(ValueTextTest, ReadsDatesInIsoFormAndRefusesOthers) {
    const DateTime noon(std::chrono::milliseconds(1714564800000));
    struct Case {
        const char* text;
        std::optional<DateTime> time;
    };
    // A time without a zone reads as UTC, and an offset is taken off: 14:00 at +02:00 is 12:00
    // UTC. A fraction counts as part of a second, so ".5" adds 500 ms. The whole text must match,
    // which rules out a day such as 30 February, a space in place of the "T", and trailing
    // characters.
    const Case cases[] = {
        {"2024-05-01T12:00:00Z", noon},
        {"2024-05-01T12:00:00", noon},
        {"2024-05-01T14:00:00+02:00", noon},
        {"2024-05-01T12:00:00.5Z", noon + std::chrono::milliseconds(500)},
        {"2024-02-30T12:00:00Z", std::nullopt},
        {"2024-05-01 12:00:00", std::nullopt},
        {"2024-05-01T12:00:00Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText::readDateTime(c.text), c.time) << c.text;
    }
    // Through the general read, a refused date becomes the empty value instead of an exception or
    // a default time.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ValueText::read(ValueKind::DateTime, "yesterday")));
    EXPECT_EQ(ValueText::readDateTime(ValueText::writeDateTime(noon)), noon);
}

TEST(ValueTextTest, ReadsNumbersAndBooleansByTheProtocolRules) {
    // Integers are cut toward zero, not rounded, and wrap to 32 bits: "-1" read as unsigned gives
    // 2^32 - 1 = 4294967295. An empty text is 0 for integers and reals alike, while a text that is
    // no number gives NaN as a real.
    EXPECT_EQ(std::get<std::int32_t>(ValueText::read(ValueKind::Integer, "12.9")), 12);
    EXPECT_EQ(std::get<std::int32_t>(ValueText::read(ValueKind::Integer, "")), 0);
    EXPECT_EQ(std::get<std::uint32_t>(ValueText::read(ValueKind::UnsignedInteger, "-1")), 4294967295u);
    EXPECT_EQ(std::get<double>(ValueText::read(ValueKind::Real, "")), 0);
    EXPECT_TRUE(std::isnan(std::get<double>(ValueText::read(ValueKind::Real, "abc"))));
    EXPECT_TRUE(std::get<bool>(ValueText::read(ValueKind::Boolean, "true")));
    EXPECT_FALSE(std::get<bool>(ValueText::read(ValueKind::Boolean, "TRUE")));
}

// Short plain decimals take a quick path, from a view or from a text ended by a NUL; every text
// must still read bit for bit as the general number reader reads it, the sign of zero and the cut
// and wrap to 32 bits included.
TEST(ValueTextTest, NumbersReadAsTheGeneralNumberReaderReadsThem) {
    // The entries sit on the borders where a quick path could differ: 15 and 16 digits, a missing
    // digit on either side of the point, signs, spaces, exponents, and values just inside and
    // outside 32 bits.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "7",
                                      "-12",
                                      "007",
                                      "1.5",
                                      "-0.0",
                                      "0.1",
                                      "2.675",
                                      "7.5",
                                      "123456789012345",
                                      "1234567890123456",
                                      "99999999999.9999",
                                      "2147483647",
                                      "2147483648",
                                      "-2147483648",
                                      "-2147483649",
                                      "4294967297",
                                      "1.",
                                      ".5",
                                      "-",
                                      "",
                                      " 12",
                                      "12 ",
                                      "+3",
                                      "1e3",
                                      "0x1A",
                                      "1.2.3",
                                      "3|4",
                                      "Infinity",
                                      "-Infinity",
                                      "NaN",
                                      "12a",
                                      "0.000000000000001"};
    // The seed is fixed and unsigned arithmetic wraps at 2^64, so each run generates the same 2000
    // texts and a failure can be repeated.
    std::uint64_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto digits = std::to_string(seed >> 20).substr(0, 1 + (seed >> 7) % 15);
        const std::size_t point = (seed >> 3) % (digits.size() + 1);
        std::string text = (seed & 1 ? "-" : "") + digits;
        if (point > 0 && point < digits.size()) {
            // The size difference is the length of the sign, so the point is counted from the
            // first digit. With "-1234" and point 2 the position is 5 - 4 + 2 = 3, giving
            // "-12.34".
            text.insert(text.size() - digits.size() + point, ".");
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const double real = ValueText::readReal(text);
        const double general = platform::number::toNumber(text);
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal. NaN needs its own
        // branch because its bit patterns may differ.
        EXPECT_TRUE(std::memcmp(&real, &general, sizeof real) == 0 ||
                    (std::isnan(real) && std::isnan(general)))
            << text;
        EXPECT_EQ(ValueText::readInteger(text), platform::number::toInt32(text)) << text;
        const double terminatedReal = ValueText::readReal(text.c_str());
        EXPECT_TRUE(std::memcmp(&terminatedReal, &general, sizeof real) == 0 ||
                    (std::isnan(terminatedReal) && std::isnan(general)))
            << text;
        EXPECT_EQ(ValueText::readInteger(text.c_str()), platform::number::toInt32(text)) << text;
    }
}
