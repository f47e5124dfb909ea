/*
 * Checks that Hex writes lower case, reads both cases and throws CodecError for anything but whole
 * pairs of digits.
 */
#include "platform/codec/Hex.h"
#include "platform/codec/CodecError.h"

#include <gtest/gtest.h>

namespace platform::codec {
namespace {

TEST(Hex, WritesLowerCaseAndReadsEitherCase) {
    Bytes bytes{0x00, 0x7f, 0x80, 0xab, 0xff};
    EXPECT_EQ(Hex::encode(bytes), "007f80abff");
    EXPECT_EQ(Hex::decode("007f80abff"), bytes);
    EXPECT_EQ(Hex::decode("007F80ABFF"), bytes);
    EXPECT_EQ(Hex::decode(""), Bytes{});
}

TEST(Hex, RefusesOddLengthsAndNonDigits) {
    // Neither a leading blank nor a "0x" prefix is skipped, even where the length is even.
    for (const char* text : {"abc", "0g", "zz", " 00", "0x00"}) {
        EXPECT_THROW(Hex::decode(text), CodecError) << '"' << text << '"';
    }
}

} // namespace
} // namespace platform::codec
