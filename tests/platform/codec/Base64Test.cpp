#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"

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
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::decode(encoded), all);
}

TEST(Base64, RefusesMalformedText) {
    const char* cases[] = {
        "Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zm_v", "Zm9v Zm9v"};
    for (const char* text : cases) {
        EXPECT_THROW(Base64::decode(text), CodecError) << '"' << text << '"';
    }
}

} // namespace
} // namespace platform::codec
