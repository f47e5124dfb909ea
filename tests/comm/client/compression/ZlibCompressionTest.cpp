/*
 * Checks that compression yields Base64 text of a standard zlib stream, that it can be undone for
 * empty, long and non-ASCII texts, and that broken input ends in a CodecError.
 */
#include "comm/client/compression/ZlibCompression.h"
#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Zlib.h"

#include <gtest/gtest.h>

using client::compression::ZlibCompression;
using platform::codec::Base64;
using platform::codec::CodecError;
using platform::codec::Zlib;

TEST(ZlibCompression, CompressesTheUtf8BytesIntoBase64OfAZlibStream) {
    const std::string text = "<Message>Grüße € 😀</Message>";
    const std::string compressed = ZlibCompression::compress(text);

    const auto stream = Base64::decode(compressed);
    ASSERT_GE(stream.size(), 2u);
    // 0x78 is the first header byte of a deflate stream with a 32 KB window; a length prefix would
    // put another byte here.
    EXPECT_EQ(0x78, stream[0]) << "a zlib header, no length prefix";
    EXPECT_EQ(platform::codec::toBytes(text), Zlib::inflate(stream));
    EXPECT_EQ(text, ZlibCompression::uncompress(compressed));
}

TEST(ZlibCompression, EmptyAndLongTextsRoundTrip) {
    // The long text ends in a two-byte character, so a lost or cut tail would show.
    for (const std::string& text : {std::string(), std::string(20000, 'x') + "ä"}) {
        EXPECT_EQ(text, ZlibCompression::uncompress(ZlibCompression::compress(text)));
    }
}

TEST(ZlibCompression, UncompressRefusesWhatIsNoBase64ZlibStream) {
    // The third input is still proper Base64, 8 characters for 6 bytes, but it breaks off inside
    // the stream.
    const std::vector<std::string> inputs = {
        "not base64!",                                   // outside the alphabet
        Base64::encode(platform::codec::toBytes("xyz")), // Base64, but no zlib stream
        ZlibCompression::compress("cut short").substr(0, 8),
    };
    for (const auto& input : inputs) {
        EXPECT_THROW(ZlibCompression::uncompress(input), CodecError) << input;
    }
}
