#include "devserver/protocol/PayloadCodec.h"
#include "devserver/ClientSideSupport.h"

#include <gtest/gtest.h>

using devserver::protocol::CodecError;
using devserver::protocol::PayloadCodec;
using devserver::protocol::SecretKey;
using devserver::test::ClientCodec;

namespace {

const SecretKey KEY{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST(PayloadCodecTest, CompressesTextsLongerThanTheLimitInUtf16Units) {
    EXPECT_FALSE(PayloadCodec::needsCompression(std::string(1000, 'a')));
    EXPECT_TRUE(PayloadCodec::needsCompression(std::string(1001, 'a')));
    std::string twoByteCharacters;
    for (int i = 0; i < 600; ++i) {
        twoByteCharacters += "\xc3\xa9";
    }
    EXPECT_FALSE(PayloadCodec::needsCompression(twoByteCharacters));
}

TEST(PayloadCodecTest, CompressionRoundTripsWithTheClientsCodec) {
    const std::string text = "<Message>\xc5\xbe\xc3\xa9 \xe2\x82\xac</Message>";
    EXPECT_EQ(ClientCodec::uncompress(PayloadCodec::compress(text)), text);
    EXPECT_EQ(PayloadCodec::uncompress(ClientCodec::compress(text)), text);
    EXPECT_THROW(PayloadCodec::uncompress("bm90IHpsaWI="), CodecError);
    EXPECT_THROW(PayloadCodec::uncompress("***"), CodecError);
}

TEST(PayloadCodecTest, EncryptionPadsWithZerosToWholeBlocks) {
    struct Case {
        std::size_t characters;
        std::size_t cipherBytes;
    };
    for (const Case c : {Case{0, 0}, Case{16, 16}, Case{17, 32}, Case{31, 32}}) {
        const std::string text(c.characters, 'x');
        const std::string encrypted = PayloadCodec::encrypt(text, KEY);
        EXPECT_EQ(encrypted.size(), 4 * ((c.cipherBytes + 2) / 3)) << c.characters;
        EXPECT_EQ(ClientCodec::decrypt(encrypted, KEY), text);
        EXPECT_EQ(PayloadCodec::decrypt(ClientCodec::encrypt(text, KEY), KEY), text);
    }
}

TEST(PayloadCodecTest, CipherCarriesOneBytePerCharacter) {
    const std::string latin = "caf\xc3\xa9";
    EXPECT_EQ(ClientCodec::decrypt(PayloadCodec::encrypt(latin, KEY), KEY), "caf\xe9");
    EXPECT_EQ(PayloadCodec::decrypt(ClientCodec::encrypt("caf\xe9", KEY), KEY), latin);
    EXPECT_EQ(ClientCodec::decrypt(PayloadCodec::encrypt("\xe2\x82\xac", KEY), KEY), "?");
}

TEST(PayloadCodecTest, RefusesCipherTextsThatCannotBeDecrypted) {
    EXPECT_THROW(PayloadCodec::decrypt("AAAA", KEY), CodecError);
    EXPECT_THROW(PayloadCodec::decrypt("not base64!", KEY), CodecError);
    EXPECT_THROW(PayloadCodec::encrypt("x", SecretKey(5, 0)), CodecError);
}

} // namespace
