/*
 * Checks Base64 in both directions: against fixed vectors, against OpenSSL's encoder in
 * BareCodecsSupport.h, and against malformed text that has to raise CodecError. The decoder is
 * strict, so padding is required and line breaks are refused, and its error names the place of the
 * first wrong character.
 */
#include "platform/codec/Base64.h"
#include "platform/codec/BareCodecsSupport.h"
#include "platform/codec/CodecError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::codec {
namespace {

TEST(Base64, EncodesTheRfcVectorsAndReadsThemBack) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(toBytes(c.text)), c.encoded);
        EXPECT_EQ(toText(Base64::decode(c.encoded)), c.text);
    }
}

TEST(Base64, RoundTripsEveryByteValueWithTheStandardAlphabet) {
    Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(i));
    }
    auto encoded = Base64::encode(all);
    // These two characters tell the standard alphabet from the URL-safe one, which has '-' and '_'
    // in their place.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::decode(encoded), all);
}

TEST(Base64, WritesWhatOpenSslWritesForEveryLength) {
    Bytes data;
    // Sizes go up one by one to 64, which covers each remainder of 3 many times, then jump to 129,
    // 259 and so on up to 66559.
    for (std::size_t size = 0; size <= 100 * 1024; size = size < 64 ? size + 1 : size * 2 + 1) {
        while (data.size() < size) {
            // A byte depends on its index alone, so data can grow from size to size and each
            // shorter message is a prefix of the next.
            data.push_back(static_cast<std::uint8_t>(data.size() * 131 + 7));
        }
        const std::string encoded = Base64::encode(data);
        EXPECT_EQ(encoded, bare::base64(data)) << size << " bytes";
        EXPECT_EQ(Base64::decode(encoded), data) << size << " bytes";
    }
}

TEST(Base64, RefusesMalformedText) {
    const char* cases[] = {
        "Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zm_v", "Zm9v Zm9v"};
    for (const char* text : cases) {
        EXPECT_THROW(Base64::decode(text), CodecError) << '"' << text << '"';
    }
}

TEST(Base64, NamesTheFirstCharacterOutsideTheAlphabet) {
    struct Case {
        const char* text;
        // Positions count from 0: in "Z-_vZm9v" the '-' is at 1. A '=' counts as wrong when it
        // comes too early in its group or has a character after it, so "Zm9vZm=v" reports 6.
        const char* position;
    };
    const Case cases[] = {{"Z-_vZm9v", "position 1"},     {"Zm9vZ-9v", "position 5"},
                          {"Zm9vZm9v-m9v", "position 8"}, {"Zm9vZm9vZm9-", "position 11"},
                          {"Zm9vZ==v", "position 5"},     {"Zm9vZ===", "position 5"},
                          {"Zm9vZm=v", "position 6"}};
    for (const auto& c : cases) {
        try {
            Base64::decode(c.text);
            // Reached only when decode() did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text << ": decoded";
        } catch (const CodecError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.position)) << c.text;
        }
    }
}

} // namespace
} // namespace platform::codec
