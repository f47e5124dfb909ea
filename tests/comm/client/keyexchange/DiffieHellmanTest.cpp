/*
 * Checks a Diffie-Hellman key agreement: drawing the secret, computing the public value and
 * cutting a key out of the shared value. A scripted byte source takes the place of the random one
 * where the draws matter, and a huge modulus with the secret 1 turns the shared value into a
 * chosen number. The key length comes from the shared VariableHolder, so the fixture sets it back
 * after each test. Failures are expected both as an empty result and as a SEVERE log line.
 */
#include "comm/client/keyexchange/DiffieHellman.h"
#include "comm/client/keyexchange/KeyExchangeFactory.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/codec/Hex.h"

#include <gtest/gtest.h>

using client::keyexchange::DiffieHellman;
using client::keyexchange::KeyExchangeFactory;
using client::settings::VariableHolder;
using platform::codec::Hex;
using platform::crypto::BigInteger;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr const char* LOGGER = "net.Lumora.online.client.keyexchange.DiffieHellman";

class DiffieHellmanTest : public ::testing::Test {
protected:
    // VariableHolder outlives the test, so a size of 256 or 0 would otherwise carry over into the
    // next one, whose expected 16 bytes rest on 128 bits.
    ~DiffieHellmanTest() override { VariableHolder::getInstance().cryptoKeySize(128); }

    // Hands out the queued draws in order and records the sizes asked for.
    DiffieHellman scripted(std::vector<Bytes> draws) {
        // The lambda owns the queue but reaches the fixture through this, so the returned object
        // must not be used after the fixture is gone. An empty queue plays a random source that
        // fails.
        return DiffieHellman([this, draws = std::move(draws)](std::size_t n) mutable -> std::optional<Bytes> {
            requested.push_back(n);
            if (draws.empty()) {
                return std::nullopt;
            }
            Bytes next = draws.front();
            draws.erase(draws.begin());
            return next;
        });
    }

    // 1 followed by 130 zero bytes: larger than every shared value below, so that with the
    // secret 1 the shared value is the public value itself.
    static BigInteger bigModulus() {
        Bytes p(131, 0);
        p[0] = 1;
        return BigInteger::fromBytes(p);
    }

    std::vector<std::size_t> requested;
};

Bytes counting(std::size_t n, std::uint8_t first) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(DiffieHellmanTest, TheSecretHasTheKeyLengthAndIsDrawnAgainWhenItsLowWordIsZero) {
    // The whole number is not zero here, only its last 32 bits, so a check of the full secret
    // against zero would let this draw through.
    const Bytes zeroLowWord = concat(Bytes(12, 0xab), Bytes(4, 0));
    const Bytes good = counting(16, 1);
    auto dh = scripted({zeroLowWord, good});

    const auto secret = dh.GenerateSecretNumber();
    ASSERT_TRUE(secret);
    EXPECT_EQ(BigInteger::fromBytes(good), *secret);
    EXPECT_EQ((std::vector<std::size_t>{16, 16}), requested);
}

TEST_F(DiffieHellmanTest, KeySizeSetsTheLengthOfSecretAndKey) {
    for (int bits : {128, 256}) {
        VariableHolder::getInstance().cryptoKeySize(bits);
        requested.clear();
        auto dh = scripted({counting(bits / 8, 7)});
        const auto secret = dh.GenerateSecretNumber();
        ASSERT_TRUE(secret);
        EXPECT_EQ((std::vector<std::size_t>{static_cast<std::size_t>(bits / 8)}), requested);

        // The shared value is the 100-byte public value, longer than either key size, so the key
        // is cut to 16 or 32 bytes and needs no padding.
        const auto key =
            dh.CalculateSecretKey(bigModulus(), BigInteger::fromHex("1"), Hex::encode(counting(100, 9)));
        ASSERT_TRUE(key);
        EXPECT_EQ(static_cast<std::size_t>(bits / 8), key->size());
    }
}

TEST_F(DiffieHellmanTest, TheKeyIsTakenFromTheSharedValuesByteForm) {
    // The byte form is signed, so a set top bit costs a leading zero byte: 0x80... takes 129
    // bytes, 0x7f... takes 128. That zero is skipped in the 129-byte form but kept for the 15-byte
    // value, whose form then has exactly the key's 16 bytes.
    const Bytes high128 = concat(Bytes{0x80}, counting(127, 1)); // 128 bytes, top bit set
    const Bytes low128 = concat(Bytes{0x7f}, counting(127, 1));  // 128 bytes, top bit clear
    const Bytes high15 = concat(Bytes{0x90}, counting(14, 1));
    const Bytes ten = counting(10, 0x21);
    struct Case {
        const char* name;
        Bytes shared;
        Bytes key;
    };
    const std::vector<Case> cases = {
        {"129-byte form with its zero byte: the 16 bytes after it", high128,
         Bytes(high128.begin(), high128.begin() + 16)},
        {"128-byte form: its first 16 bytes", low128, Bytes(low128.begin(), low128.begin() + 16)},
        {"15 bytes, top bit set: the 16-byte form unchanged", high15, concat(Bytes{0}, high15)},
        {"10 bytes: six zero bytes in front", ten, concat(Bytes(6, 0), ten)},
    };
    DiffieHellman dh;
    for (const auto& c : cases) {
        const auto key = dh.CalculateSecretKey(bigModulus(), BigInteger::fromHex("1"), Hex::encode(c.shared));
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(c.key, *key) << c.name;
    }
}

TEST_F(DiffieHellmanTest, BothSidesAgreeAndAPublicValueWithItsTopBitSetStartsWith00) {
    // The two keys agree because (g^a)^b and (g^b)^a are the same power modulo p. No draws are
    // scripted here, so only equality and length can be checked.
    const BigInteger p = BigInteger::fromHex(
        "ffffffffffffffffc90fdaa22168c234c4c6628b80dc1cd129024e088a67cc74020bbea63b139b22514a08798e3404dd");
    const BigInteger g = BigInteger::fromHex("2");
    DiffieHellman client;
    DiffieHellman server;
    const auto a = client.GenerateSecretNumber();
    const auto b = server.GenerateSecretNumber();
    ASSERT_TRUE(a && b);
    const auto clientPublic = client.CalculatePublicKey(p, g, *a);
    const auto serverPublic = server.CalculatePublicKey(p, g, *b);
    ASSERT_TRUE(clientPublic && serverPublic);

    const auto clientKey = client.CalculateSecretKey(p, *a, *serverPublic);
    const auto serverKey = server.CalculateSecretKey(p, *b, *clientPublic);
    ASSERT_TRUE(clientKey && serverKey);
    EXPECT_EQ(16u, clientKey->size());
    EXPECT_EQ(*clientKey, *serverKey);

    // An exponent of 1 gives back g itself. 0x9a has its top bit set and gains 00 in front; 0x7a
    // does not, and the upper-case input comes out in lower case.
    const BigInteger highG = BigInteger::fromHex("9abc");
    EXPECT_EQ("009abc", client.CalculatePublicKey(p, highG, BigInteger::fromHex("1")));
    EXPECT_EQ("7abc", client.CalculatePublicKey(p, BigInteger::fromHex("7ABC"), BigInteger::fromHex("1")));
}

TEST_F(DiffieHellmanTest, RefusesAPublicValueOutsideTwoToPMinusTwo) {
    const BigInteger p = BigInteger::fromHex("0100"); // 256
    const BigInteger secret = BigInteger::fromHex("3");
    DiffieHellman dh;
    // For p = 256 the range is 2 to 254. 0 and 1 stay 0 and 1 whatever the secret, ff is p - 1,
    // whose powers are only 1 and p - 1, and 0105 is 261, above p.
    for (const char* refused : {"0", "1", "00ff", "ff", "0100", "0105"}) {
        client::testing::LogCapture log(LOGGER);
        EXPECT_FALSE(dh.CalculateSecretKey(p, secret, refused)) << refused;
        EXPECT_TRUE(log.contains(std::string("SEVERE ") + DiffieHellman::PUBLIC_KEY_OUT_OF_RANGE)) << refused;
    }
    for (const char* accepted : {"02", "fe", "FE", "7f"}) {
        EXPECT_TRUE(dh.CalculateSecretKey(p, secret, accepted)) << accepted;
    }
}

TEST_F(DiffieHellmanTest, FailuresAreLoggedAndGiveNone) {
    DiffieHellman dh;
    const BigInteger one = BigInteger::fromHex("1");
    {
        client::testing::LogCapture log(LOGGER);
        EXPECT_FALSE(dh.CalculateSecretKey(BigInteger::fromHex("ff"), one, "not hex"));
        EXPECT_FALSE(dh.CalculateSecretKey(BigInteger::fromHex("ff"), one, ""));
        EXPECT_FALSE(dh.CalculatePublicKey(BigInteger::fromHex("0"), one, one));
        EXPECT_EQ(3u, log.atLevel("SEVERE").size());
    }
    {
        client::testing::LogCapture log(LOGGER);
        auto failing = scripted({});
        EXPECT_FALSE(failing.GenerateSecretNumber());
        VariableHolder::getInstance().cryptoKeySize(0);
        EXPECT_FALSE(failing.GenerateSecretNumber()) << "no key byte: no endless redraw";
        // 02 lies inside 2 to 253 for the modulus 255, so it is the key size of 0 that refuses it.
        // dh was built before the size changed, so the size has to be read at the call.
        EXPECT_FALSE(dh.CalculateSecretKey(BigInteger::fromHex("ff"), one, "02"));
        EXPECT_EQ(3u, log.atLevel("SEVERE").size());
    }
}

TEST(KeyExchangeFactory, IsMadeOnlyThroughGetInstanceAndGivesAFreshAgreementEachTime) {
    try {
        KeyExchangeFactory factory;
        FAIL() << "constructed outside getInstance";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("Error: Instantiation failed: Use KeyExchangeFactory.getInstance() instead of new.",
                     e.what());
    }
    auto& factory = KeyExchangeFactory::getInstance();
    const auto first = factory.getKeyExchangeService();
    // first is still held, so the second object cannot be given the same address and the
    // comparison really tells two objects apart.
    EXPECT_NE(first, factory.getKeyExchangeService());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<DiffieHellman>(first));
}
