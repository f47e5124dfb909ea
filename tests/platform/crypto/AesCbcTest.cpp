/*
 * Checks AES in CBC mode, first against known answers, then by round trips and refusals, and
 * finally against a second implementation. Ciphertext is exactly as long as its plaintext, so
 * callers must bring whole 16-byte blocks. The last test switches keys, vectors and sizes within
 * one run and mixes in refused calls, to show that nothing kept from one call alters the result of
 * another.
 */
#include "platform/crypto/AesCbc.h"
#include "platform/codec/BareCodecsSupport.h"
#include "platform/codec/Hex.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::crypto {
namespace {

using codec::Bytes;
using codec::Hex;

const Bytes IV = Hex::decode("000102030405060708090a0b0c0d0e0f");
// 64 bytes, that is four blocks, so the known answers also cover the chaining from one block to
// the next.
const Bytes PLAIN = Hex::decode("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

TEST(AesCbc, MatchesTheNistKnownAnswerVectors) {
    struct Case {
        const char* name;
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const auto& c : cases) {
        auto key = Hex::decode(c.key);
        auto encrypted = AesCbc::encrypt(key, IV, PLAIN);
        // Comparing the whole hex text also checks the length: 64 bytes in, 64 bytes out.
        EXPECT_EQ(Hex::encode(encrypted), c.cipher) << c.name << ": no padding block is added";
        EXPECT_EQ(AesCbc::decrypt(key, IV, encrypted), PLAIN) << c.name;
    }
}

TEST(AesCbc, RoundTripsWholeBlocksAndNothing) {
    Bytes key(16, 0x42);
    Bytes zeroIv(16, 0);
    Bytes block(16, 0);
    EXPECT_EQ(AesCbc::decrypt(key, zeroIv, AesCbc::encrypt(key, zeroIv, block)), block);
    // With no padding, empty input has no block to write and gives empty output.
    EXPECT_EQ(AesCbc::encrypt(key, zeroIv, Bytes{}), Bytes{});
}

TEST(AesCbc, RefusesWrongKeysVectorsAndPartialBlocks) {
    Bytes block(16, 0);
    // Each line spoils one argument and keeps the other two valid, so the exception can come from
    // that argument alone. 64 bytes is a whole number of blocks but still not an AES key length.
    EXPECT_THROW(AesCbc::encrypt(Bytes(15, 1), IV, block), CryptoError);
    EXPECT_THROW(AesCbc::encrypt(Bytes(64, 1), IV, block), CryptoError);
    EXPECT_THROW(AesCbc::encrypt(Bytes(16, 1), Bytes(8, 0), block), CryptoError);
    EXPECT_THROW(AesCbc::encrypt(Bytes(16, 1), IV, Bytes(17, 0)), CryptoError);
    EXPECT_THROW(AesCbc::decrypt(Bytes(16, 1), IV, Bytes(15, 0)), CryptoError);
}

TEST(AesCbc, KeptContextsMatchAFreshContextForEveryCallWhateverCameBefore) {
    // Keys of each length, two of the same length so that a context that kept its last key
    // would show, and data of every size class.
    const std::vector<Bytes> keys = {Bytes(16, 0x5c), Bytes(16, 0xa3), Bytes(32, 0x17), Bytes(24, 0x42)};
    std::vector<Bytes> messages;
    for (std::size_t size : {0, 16, 112, 2048, 64 * 1024, 1024 * 1024}) {
        Bytes data(size);
        for (std::size_t i = 0; i < size; ++i) {
            // The cast keeps the low eight bits. Adding the size makes the short messages start
            // differently: the 16-byte one begins 16, 23, 30 and the 112-byte one 112, 119, 126.
            data[i] = static_cast<std::uint8_t>(i * 7 + size);
        }
        messages.push_back(data);
    }
    const Bytes zeroIv(16, 0);
    for (int round = 0; round < 2; ++round) {
        for (const auto& key : keys) {
            for (const auto& data : messages) {
                const auto where = std::to_string(key.size()) + "-byte key, " + std::to_string(data.size()) +
                                   " bytes, round " + std::to_string(round);
                // The vector changes for the second round, which would expose one remembered from
                // the first.
                const auto iv = round == 0 ? zeroIv : IV;
                const Bytes encrypted = AesCbc::encrypt(key, iv, data);
                EXPECT_EQ(encrypted, bare::aesCbc(key, iv, data, true)) << where;
                EXPECT_EQ(AesCbc::decrypt(key, iv, encrypted), data) << where;

                // The in-place calls overwrite their argument, so they work on a copy and leave
                // data for the comparison.
                Bytes inPlace = data;
                AesCbc::encryptInPlace(key, iv, inPlace);
                EXPECT_EQ(inPlace, encrypted) << where;
                AesCbc::decryptInPlace(key, iv, inPlace);
                EXPECT_EQ(inPlace, data) << where;

                // Refused calls between messages must leave nothing for the next one.
                EXPECT_THROW(AesCbc::encrypt(key, iv, Bytes(data.size() + 1, 0)), CryptoError) << where;
                // One byte more makes keys of 17, 17, 33 and 25 bytes, none of them an AES key
                // length.
                EXPECT_THROW(AesCbc::decrypt(Bytes(key.size() + 1, 0), iv, encrypted), CryptoError) << where;
            }
        }
    }
}

} // namespace
} // namespace platform::crypto
