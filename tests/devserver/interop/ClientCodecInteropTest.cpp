// The server's codecs and key agreement against the client's own, so that a mismatch of the two
// sides (initialisation vector, padding, hexadecimal form, key derivation) shows here first.

#include "devserver/protocol/KeyAgreement.h"
#include "devserver/protocol/PayloadCodec.h"

#include "comm/client/compression/ZlibCompression.h"
#include "comm/client/cryptography/AESRijndael.h"
#include "comm/client/keyexchange/DiffieHellman.h"

#include <gtest/gtest.h>

using devserver::protocol::KeyAgreement;
using devserver::protocol::PayloadCodec;
using platform::crypto::BigInteger;

namespace {

TEST(ClientCodecInteropTest, AgreesTheSameKeyAsTheClientsDiffieHellman) {
    for (int run = 0; run < 8; ++run) {
        KeyAgreement server;
        client::keyexchange::DiffieHellman client;
        const auto p = BigInteger::fromHex(server.primeHex());
        const auto g = BigInteger::fromHex(server.generatorHex());
        const auto secret = client.GenerateSecretNumber();
        ASSERT_TRUE(secret);
        const auto clientKey = client.CalculateSecretKey(p, *secret, server.publicKeyHex());
        const auto clientPublic = client.CalculatePublicKey(p, g, *secret);
        ASSERT_TRUE(clientKey && clientPublic);
        EXPECT_EQ(server.sharedKey(*clientPublic), *clientKey);
    }
}

TEST(ClientCodecInteropTest, ReadsWhatTheClientsCodecsWriteAndTheOtherWayRound) {
    const std::vector<std::uint8_t> key{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    client::cryptography::AESRijndael cipher;
    for (const std::string& text : {std::string("<Message/>"), std::string(16, 'a'), std::string(1500, 'z'),
                                    std::string("<Message>caf\xc3\xa9</Message>")}) {
        const std::string packed = client::compression::ZlibCompression::compress(text);
        EXPECT_EQ(PayloadCodec::uncompress(packed), text);
        EXPECT_EQ(client::compression::ZlibCompression::uncompress(PayloadCodec::compress(text)), text);
        EXPECT_EQ(PayloadCodec::decrypt(cipher.Encrypt(packed, key, "aes-cbc"), key), packed);
        EXPECT_EQ(cipher.Decrypt(PayloadCodec::encrypt(packed, key), key, "aes-cbc"), packed);
    }
}

} // namespace
