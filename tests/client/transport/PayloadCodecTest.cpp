/*
 * Pins the form of a payload on the wire: when encode compresses, in what order compression and
 * encryption are applied, and how decode undoes both. The caller passes the compressed flag from
 * encode back to decode. Expected texts are built with the compression and cipher classes
 * themselves, so the codec must add nothing of its own around them.
 */
#include "client/transport/PayloadCodec.h"
#include "client/compression/ZlibCompression.h"
#include "client/cryptography/AESRijndael.h"
#include "platform/codec/CodecError.h"

#include <gtest/gtest.h>

using client::compression::ZlibCompression;
using client::cryptography::AESRijndael;
using client::transport::PayloadCodec;

namespace {

const PayloadCodec::Key KEY = std::vector<std::uint8_t>(16, 0x42);

// The string constructor can repeat only a single byte, while é takes two bytes in UTF-8 and the
// emoji four.
std::string repeat(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

} // namespace

TEST(PayloadCodec, CompressesPastTheLimitCountedInUtf16CodeUnits) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t limit;
        bool compressed;
    };
    // The limit itself still passes uncompressed. 600 é are 1200 bytes but 600 units, so counting
    // bytes would wrongly compress them; 501 emoji are surrogate pairs, 1002 units, so counting
    // characters would wrongly leave them plain.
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
        // The first key is an empty optional, meaning no encryption. Running both shows that the
        // choice to compress does not depend on the key.
        for (const auto& key : {PayloadCodec::Key{}, KEY}) {
            const auto encoded = PayloadCodec::encode(c.text, key, c.limit);
            EXPECT_EQ(c.compressed, encoded.compressed) << c.name << (key ? ", keyed" : "");
            EXPECT_EQ(c.text, PayloadCodec::decode(encoded.text, key, encoded.compressed)) << c.name;
        }
    }
}

TEST(PayloadCodec, KeyedLongMessageIsZlibBase64ThenAesBase64) {
    const std::string text = std::string(1500, 'x') + "€";
    const auto encoded = PayloadCodec::encode(text, KEY, 1000);
    ASSERT_TRUE(encoded.compressed);
    // Removing the cipher layer must leave exactly the compressor's Base64 text, which shows that
    // compression comes first.
    const std::string inner = AESRijndael().Decrypt(encoded.text, *KEY, "aes-cbc");
    EXPECT_EQ(ZlibCompression::compress(text), inner);

    EXPECT_EQ("<a/>", PayloadCodec::encode("<a/>", std::nullopt, 1000).text) << "no key, short: as it stands";
    // Comparing ciphertexts works because the same key and text give the same result from a fresh
    // cipher.
    EXPECT_EQ(AESRijndael().Encrypt("<a/>", *KEY, "aes-cbc"), PayloadCodec::encode("<a/>", KEY, 1000).text);
}

TEST(PayloadCodec, DecodeThrowsForAPayloadThatIsNotWhatItClaims) {
    // The angle bracket is outside the Base64 alphabet, so the text cannot be ciphertext.
    EXPECT_THROW(PayloadCodec::decode("<plain/>", KEY, false), std::exception) << "not Base64 ciphertext";
    EXPECT_THROW(PayloadCodec::decode("<plain/>", std::nullopt, true), platform::codec::CodecError);
}
