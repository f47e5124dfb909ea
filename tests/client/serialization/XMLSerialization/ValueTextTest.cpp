/*
 * Pins how single values turn into protocol text and back. Writing is checked kind by kind, with
 * no text for values that have no protocol form; reading is checked for dates, which are refused
 * unless well formed, and for numbers and booleans, which fall back to a value instead.
 */
#include "client/serialization/XMLSerialization/ValueText.h"

#include "client/interfaces/models/CardSuit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using client::serialization::xmlserialization::ValueText;
using platform::reflect::DateTime;
using platform::reflect::Value;
using platform::reflect::ValueKind;

TEST(ValueTextTest, WritesEachKindInItsProtocolForm) {
    auto suit = std::make_shared<client::interfaces::models::CardSuit>();
    struct Case {
        Value value;
        std::optional<std::string> text;
    };
    // The unsigned case lies beyond the int32 range, so it shows that the kind is kept. 100000
    // stays in plain digits while 1e21 takes exponent form. The suit has no CurrentType yet, so it
    // gives no text, just like an object that is no enumeration.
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
    // The same object gains a text once it has a value, so the missing text above came from the
    // unset type and not from the class.
    suit->CurrentType = "H";
    EXPECT_EQ(ValueText::write(platform::ObjectPtr(suit)), "H");
}

TEST(ValueTextTest, ReadsDatesInIsoFormAndRefusesOthers) {
    const DateTime noon(std::chrono::milliseconds(1714564800000));
    struct Case {
        const char* text;
        std::optional<DateTime> time;
    };
    // A time without a zone counts as UTC, and 14:00 at +02:00 is the same moment as 12:00 UTC.
    // Refused are February 30, a space in place of the T, text after the zone, and an empty
    // string.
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
    // Through the general read, a refused date comes back as the empty value and does not throw.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ValueText::read(ValueKind::DateTime, "yesterday")));
    EXPECT_EQ(ValueText::readDateTime(ValueText::writeDateTime(noon)), noon);
}

TEST(ValueTextTest, ReadsNumbersAndBooleansByTheProtocolRules) {
    // std::get throws on another alternative, so each line checks the kind of the result too. The
    // fraction is cut, not rounded: 12.9 gives 12.
    EXPECT_EQ(std::get<std::int32_t>(ValueText::read(ValueKind::Integer, "12.9")), 12);
    EXPECT_EQ(std::get<std::int32_t>(ValueText::read(ValueKind::Integer, "")), 0);
    // -1 wraps around to 2^32 - 1.
    EXPECT_EQ(std::get<std::uint32_t>(ValueText::read(ValueKind::UnsignedInteger, "-1")), 4294967295u);
    EXPECT_EQ(std::get<double>(ValueText::read(ValueKind::Real, "")), 0);
    // Empty text reads as 0, but text that is no number reads as NaN.
    EXPECT_TRUE(std::isnan(std::get<double>(ValueText::read(ValueKind::Real, "abc"))));
    EXPECT_TRUE(std::get<bool>(ValueText::read(ValueKind::Boolean, "true")));
    // Only the case differs from the line before, so the match is case-sensitive.
    EXPECT_FALSE(std::get<bool>(ValueText::read(ValueKind::Boolean, "TRUE")));
}
