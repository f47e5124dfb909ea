/*
 * Pins the cipher's behavior at its edges: text goes in as one byte per UTF-16 code, is filled
 * with zeros to whole 16-byte blocks, encrypted in CBC mode and returned as Base64. Decrypting
 * reverses this and drops the padding zeros. Further tests separate the error types for bad
 * arguments and bad data, and check how the factory hands out ciphers.
 */
#include "comm/client/cryptography/AESRijndael.h"
#include "comm/client/cryptography/CryptographyFactory.h"
#include "foundation/client/util/Utf16.h"
#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Hex.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

using client::cryptography::AESRijndael;
using client::cryptography::CryptographyFactory;
using client::util::Utf16;
using platform::codec::Base64;
using platform::codec::Hex;

namespace {

const std::vector<std::uint8_t> KEY = Hex::decode("000102030405060708090a0b0c0d0e0f");

// A text whose characters carry the given codes.
std::string textOf(const std::u16string& codes) {
    return Utf16::toUtf8(codes);
}

} // namespace

TEST(AESRijndael, OneBlockWithTheZeroVectorMatchesTheStandardsExample) {
    // One CBC block with an all-zero vector is the bare AES block of the standard's example.
    std::u16string codes;
    // Each byte becomes one character code. Bytes from 0x80 up take two bytes in UTF-8, so the
    // text is built as UTF-16 first and not from raw bytes.
    for (char16_t c : Hex::decode("00112233445566778899aabbccddeeff")) {
        codes += c;
    }
    AESRijndael cipher;
    const std::string expected = Base64::encode(Hex::decode("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(expected, cipher.Encrypt(textOf(codes), KEY, "aes-cbc"));

    // Above U+00FF only the low 8 bits of a code reach the cipher.
    for (auto& c : codes) {
        // Sets a bit above the low byte: 0x00ff becomes 0x01ff, whose low 8 bits are still ff, so
        // the ciphertext must not change.
        c = static_cast<char16_t>(c | 0x0100);
    }
    EXPECT_EQ(expected, cipher.Encrypt(textOf(codes), KEY, "aes-cbc"));
}

TEST(AESRijndael, PadsWithZerosToWholeBlocksOnly) {
    struct Case {
        std::size_t characters;
        std::size_t cipherBytes;
    };
    // A full block gets no extra one: 16 characters stay 16 bytes, where PKCS#7 padding would give
    // 32. Empty text gives no bytes at all.
    for (const Case& c : {Case{0, 0}, Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{32, 32}}) {
        const std::string encrypted = AESRijndael().Encrypt(std::string(c.characters, 'a'), KEY, "aes-cbc");
        EXPECT_EQ(c.cipherBytes, Base64::decode(encrypted).size()) << c.characters << " characters";
    }
}

TEST(AESRijndael, DecryptGivesTheTextBackWithoutAnyPaddingZeros) {
    // The lengths vary the padding: 20 bytes need 12 zeros, 31 and 47 need one, 16 needs none. The
    // last text passes its length because a plain literal would end at the inner zero.
    const std::vector<std::string> texts = {
        "",
        "a",
        std::string(20, 'b'),
        std::string(16, 'c'),
        std::string(31, 'd'),
        std::string(47, 'e'),
        textOf(u"Gr\u00fc\u00dfe \u00ff"), // Latin-1 survives the one-byte form
        std::string("inner\0zero", 10)     // a zero inside the first 31 bytes stays
    };
    // The three key lengths AES allows: 128, 192 and 256 bits.
    for (std::size_t keySize : {16u, 24u, 32u}) {
        const std::vector<std::uint8_t> key(keySize, 0x5a);
        for (const auto& text : texts) {
            AESRijndael cipher;
            EXPECT_EQ(text, cipher.Decrypt(cipher.Encrypt(text, key, "aes-cbc"), key, "aes-cbc"))
                << keySize << "-byte key, text of " << text.size() << " bytes";
        }
    }
}

TEST(AESRijndael, RefusesAnUnknownCipherABadKeyAndBrokenData) {
    AESRijndael cipher;
    const std::string good = cipher.Encrypt("payload", KEY, "aes-cbc");
    EXPECT_THROW(cipher.Encrypt("payload", KEY, "aes-ecb"), platform::crypto::CryptoError);
    // The ciphertext is valid, so only the cipher name can cause the error.
    EXPECT_THROW(cipher.Decrypt(good, KEY, "des"), platform::crypto::CryptoError);
    EXPECT_THROW(cipher.Encrypt("payload", std::vector<std::uint8_t>(15, 1), "aes-cbc"),
                 platform::crypto::CryptoError);
    // Text outside the Base64 alphabet fails while decoding, hence the codec's error. The 20 bytes
    // below decode well but are no multiple of 16, so there the cipher refuses.
    EXPECT_THROW(cipher.Decrypt("%%%%", KEY, "aes-cbc"), platform::codec::CodecError);
    EXPECT_THROW(cipher.Decrypt(Base64::encode(std::vector<std::uint8_t>(20, 1)), KEY, "aes-cbc"),
                 platform::crypto::CryptoError);
}

TEST(CryptographyFactory, IsMadeOnlyThroughGetInstanceAndGivesAFreshCipherEachTime) {
    try {
        // The constructor can be called from outside but throws, so the misuse shows at run time
        // and not when compiling.
        CryptographyFactory factory;
        FAIL() << "constructed outside getInstance";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("Error: Instantiation failed: Use CryptographyFactory.getInstance() instead of new.",
                     e.what());
    }
    auto& factory = CryptographyFactory::getInstance();
    EXPECT_EQ(&factory, &CryptographyFactory::getInstance());
    const auto first = factory.getCryptographyService();
    // The factory is a single instance, yet each request makes a new cipher, so callers share no
    // cipher object.
    EXPECT_NE(first, factory.getCryptographyService());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<AESRijndael>(first));
}
