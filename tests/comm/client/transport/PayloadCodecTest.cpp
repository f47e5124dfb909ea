/*
 * Checks how a message text becomes a payload and back: zlib compression with Base64 where it
 * applies, then AES with Base64 where there is a key. The choice to compress is tested around the
 * length limit and around the edge of Latin-1, with and without a key. Helpers also build the
 * expected payload independently, with nothing kept between calls, and the codec must match them
 * exactly even when malformed payloads are decoded in between.
 */
#include "comm/client/transport/PayloadCodec.h"
#include "comm/client/compression/ZlibCompression.h"
#include "comm/client/cryptography/AESRijndael.h"
#include "platform/codec/BareCodecsSupport.h"
#include "platform/codec/CodecError.h"

#include <gtest/gtest.h>

using client::compression::ZlibCompression;
using client::cryptography::AESRijndael;
using client::transport::PayloadCodec;

namespace {

// Sixteen bytes make this an AES-128 key. The key type is optional, and an empty one means that
// the payload is not encrypted.
const PayloadCodec::Key KEY = std::vector<std::uint8_t>(16, 0x42);

std::string repeat(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

std::string messageOf(std::size_t size) {
    std::string text = "<Message><GameServices><PrimaryWagerResponse CommandId=\"12\">";
    for (int i = 0; text.size() < size; ++i) {
        // Numbering the parameters keeps the text from being one repeated unit, so the compressor
        // gets something closer to a real message.
        text += "<Parameter Name=\"Reel" + std::to_string(i) + "\" Value=\"4|7|1|0|3|6\"/>";
    }
    // The loop overshoots, and this cuts the text to the exact size, often in the middle of a tag.
    // All characters are ASCII, so the size in bytes is also the number of UTF-16 units that the
    // limit counts.
    text.resize(size);
    return text;
}

// The cipher's one byte per character: our texts hold nothing past U+00FF when they are not
// compressed.
platform::codec::Bytes latin1Of(const std::string& utf8) {
    platform::codec::Bytes bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(utf8[i]);
        // Joins a two-byte UTF-8 sequence into one byte and steps past its second half. For é, C3
        // A9, the low two bits of C3 give C0, the low six of A9 give 29, and together they are E9.
        // This holds up to U+00FF alone.
        bytes.push_back(c < 0x80 ? c : static_cast<std::uint8_t>((c & 0x03) << 6 | (utf8[++i] & 0x3F)));
    }
    return bytes;
}

std::string encryptedPlainly(const std::string& text, const std::vector<std::uint8_t>& key) {
    auto bytes = latin1Of(text);
    // Pads with zeros up to whole 16-byte blocks: 4 bytes become 16, while 16 stay 16 and 0 stay
    // 0, with no extra block.
    bytes.resize((bytes.size() + 15) / 16 * 16, 0);
    return bare::base64(bare::aesCbc(key, platform::codec::Bytes(16, 0), bytes, true));
}

// The payload made the plain way, with a new zlib stream and a new cipher context.
std::string encodedPlainly(const std::string& text, const PayloadCodec::Key& key, bool compressed) {
    const std::string inner = compressed ? bare::base64(bare::deflate(platform::codec::viewOf(text))) : text;
    return key ? encryptedPlainly(inner, *key) : inner;
}

} // namespace

TEST(PayloadCodec, CompressesPastTheLimitCountedInUtf16CodeUnits) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t limit;
        bool compressed;
    };
    // 600 é take 1200 bytes in UTF-8 and still stay plain, so bytes are not what is counted. An
    // astral character is a surrogate pair, so 501 of them make 1002 units. The euro text has 8
    // units, far below the limit, and is compressed because of its character range.
    const std::vector<Case> cases = {
        {"1000 units at the limit", std::string(1000, 'a'), 1000, false},
        {"1001 units past it", std::string(1001, 'a'), 1000, true},
        {"600 two-byte characters are 600 units", repeat("é", 600), 1000, false},
        {"501 astral characters are 1002 units", repeat("😀", 501), 1000, true},
        {"a limit of 0 never compresses", std::string(5000, 'a'), 0, false},
        {"a negative limit never compresses", std::string(5000, 'a'), -1, false},
        {"a character above U+00FF always compresses", "<a>€</a>", 1000, true},
        {"Latin-1 alone stays plain", "<a>ÿ</a>", 1000, false},
    };
    for (const auto& c : cases) {
        for (const auto& key : {PayloadCodec::Key{}, KEY}) {
            const auto encoded = PayloadCodec::encode(c.text, key, c.limit);
            EXPECT_EQ(c.compressed, encoded.compressed) << c.name << (key ? ", keyed" : "");
            // The text does not say whether it was compressed, so the flag from encode has to
            // travel with it to decode.
            EXPECT_EQ(c.text, PayloadCodec::decode(encoded.text, key, encoded.compressed)) << c.name;
        }
    }
}

TEST(PayloadCodec, KeyedLongMessageIsZlibBase64ThenAesBase64) {
    const std::string text = std::string(1500, 'x') + "€";
    const auto encoded = PayloadCodec::encode(text, KEY, 1000);
    ASSERT_TRUE(encoded.compressed);
    // Taking off the outer layer with the cipher class alone shows the order of the layers: what
    // remains must be exactly the compressor's own output.
    const std::string inner = AESRijndael().Decrypt(encoded.text, *KEY, "aes-cbc");
    EXPECT_EQ(ZlibCompression::compress(text), inner);

    EXPECT_EQ("<a/>", PayloadCodec::encode("<a/>", std::nullopt, 1000).text) << "no key, short: as it stands";
    EXPECT_EQ(AESRijndael().Encrypt("<a/>", *KEY, "aes-cbc"), PayloadCodec::encode("<a/>", KEY, 1000).text);
}

TEST(PayloadCodec, DecodeThrowsForAPayloadThatIsNotWhatItClaims) {
    EXPECT_THROW(PayloadCodec::decode("<plain/>", KEY, false), std::exception) << "not Base64 ciphertext";
    // Without a key the text goes straight to decompression because the flag claims it, and fails
    // with the codec's own error type.
    EXPECT_THROW(PayloadCodec::decode("<plain/>", std::nullopt, true), platform::codec::CodecError);
}

TEST(PayloadCodec, MakesThePlainPayloadMessageAfterMessageAndAfterBrokenOnes) {
    struct Case {
        const char* name;
        std::string text;
        bool compressed;
    };
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"a short command", "<a/>", false},
        {"100 B", messageOf(100), false},
        {"1000 B, at the limit", messageOf(1000), false},
        {"1001 B, past it", messageOf(1001), true},
        {"2 KB", messageOf(2048), true},
        {"64 KB", messageOf(64 * 1024), true},
        {"1 MB", messageOf(1024 * 1024), true},
        {"short Latin-1", "<a>\xC3\xA9\xC3\xBF</a>", false},
        {"a euro sign, compressed at any length", "<a>\xE2\x82\xAC</a>", true},
    };
    // No key, a 16-byte key and a 32-byte key, so that contexts for different key lengths follow
    // one another.
    const std::vector<PayloadCodec::Key> keys = {std::nullopt, KEY, std::vector<std::uint8_t>(32, 0x17)};
    // What a peer might send instead of a payload: each must fail on its own and leave the kept
    // streams and contexts as good as new for the message after it.
    const std::string cutStream = [] {
        // Half of a valid stream, encoded as proper Base64, gets past the Base64 step and fails in
        // decompression.
        const auto stream = bare::deflate(platform::codec::viewOf(messageOf(4096)));
        return bare::base64(platform::codec::ByteView(stream).first(stream.size() / 2));
    }();
    // The second round repeats every case after the failures of the first, so state left behind by
    // a failed decode would show as a differing payload.
    for (int round = 0; round < 2; ++round) {
        for (const auto& key : keys) {
            for (const auto& c : cases) {
                const auto where =
                    std::string(c.name) + (key ? ", keyed" : "") + ", round " + std::to_string(round);
                const auto encoded = PayloadCodec::encode(c.text, key, 1000);
                EXPECT_EQ(c.compressed, encoded.compressed) << where;
                EXPECT_EQ(encodedPlainly(c.text, key, c.compressed), encoded.text) << where;
                EXPECT_EQ(c.text, PayloadCodec::decode(encoded.text, key, encoded.compressed)) << where;

                // With a key, the cut stream is encrypted correctly, so decryption succeeds and
                // the error arises in the decompressor behind it.
                EXPECT_THROW(
                    PayloadCodec::decode(key ? encryptedPlainly(cutStream, *key) : cutStream, key, true),
                    platform::codec::CodecError)
                    << where << ": a stream cut short";
                if (key) {
                    // These 24 characters are valid Base64 for 18 bytes, which is not a multiple
                    // of the 16-byte block.
                    EXPECT_THROW(PayloadCodec::decode("AAAAAAAAAAAAAAAAAAAAAAAA", key, false), std::exception)
                        << where << ": not whole cipher blocks";
                    EXPECT_THROW(PayloadCodec::decode("not*base64", key, false), platform::codec::CodecError)
                        << where << ": not Base64";
                }
            }
        }
    }
}
