/*
 * Checks how big integers are read from hex text and bytes, written back, cut to 32 bits and
 * raised to modular powers. Output takes the shortest two's complement form, so a number whose top
 * bit is set gains a zero byte in front. The last test joins these parts in a key agreement.
 */
#include "platform/crypto/BigInteger.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

// The 1024-bit MODP group of RFC 2409, with generator 2.
constexpr const char* PRIME =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";

TEST(BigInteger, WritesMinimalTwosComplementBytes) {
    struct Case {
        const char* hex;
        const char* written;
    };
    const Case cases[] = {
        {"ff", "00ff"},         {"80000000", "0080000000"},
        {"7f", "7f"},           {"0", "00"},
        {"000001", "01"},       {"abc", "0abc"},
        {"ABCDEF", "00abcdef"}, {"0102030405060708090a0b0c0d0e0f10", "0102030405060708090a0b0c0d0e0f10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigInteger::fromHex(c.hex).toHex(), c.written) << c.hex;
    }
    // Two leading zeros shrink to one, which must stay because 0x9a has its top bit set.
    EXPECT_EQ(BigInteger::fromBytes(codec::Bytes{0x00, 0x00, 0x9a}).toBytes(), (codec::Bytes{0x00, 0x9a}));
    EXPECT_EQ(BigInteger::fromBytes(codec::Bytes{}).toBytes(), codec::Bytes{0x00});
}

TEST(BigInteger, RefusesTextThatIsNotHexadecimal) {
    // Empty text is refused, although an empty byte array is read as zero. Signs, prefixes and
    // spaces are refused too.
    for (const char* text : {"", "xyz", "-1", "0x12", "12 34"}) {
        EXPECT_THROW(BigInteger::fromHex(text), CryptoError) << '"' << text << '"';
    }
}

TEST(BigInteger, GivesTheLowestThirtyTwoBits) {
    // The low half, 0x89abcdef, has its top bit set and so comes out negative, as -1985229329.
    EXPECT_EQ(BigInteger::fromHex("0123456789abcdef").toInt32(), static_cast<std::int32_t>(0x89abcdefu));
    EXPECT_EQ(BigInteger::fromHex("7fffffff").toInt32(), 0x7fffffff);
    EXPECT_EQ(BigInteger::fromHex("ffffffff00000000").toInt32(), 0);
    EXPECT_EQ(BigInteger::fromHex("12").toInt32(), 0x12);
}

TEST(BigInteger, RaisesToAPowerModuloANumber) {
    EXPECT_EQ(
        BigInteger::fromHex("04").modPow(BigInteger::fromHex("0d"), BigInteger::fromHex("01f1")).toHex(),
        "01bd"); // 4^13 mod 497 = 445
    // Exponent zero gives one, while a zero modulus has no remainder to give and throws.
    EXPECT_EQ(BigInteger::fromHex("05").modPow(BigInteger::fromHex("00"), BigInteger::fromHex("07")).toHex(),
              "01");
    EXPECT_THROW(BigInteger::fromHex("05").modPow(BigInteger::fromHex("02"), BigInteger::fromHex("00")),
                 CryptoError);
}

TEST(BigInteger, TwoSidesOfAKeyAgreementReachTheSameValue) {
    auto p = BigInteger::fromHex(PRIME);
    auto g = BigInteger::fromHex("02");
    auto a = BigInteger::fromHex("1f2e3d4c5b6a79880123456789abcdef");
    auto b = BigInteger::fromHex("fedcba98765432100f1e2d3c4b5a6978");
    // The public values go through hex and back, so the text form must lose nothing. Both sides
    // then reach g^(a·b) mod p.
    auto publicA = BigInteger::fromHex(g.modPow(a, p).toHex());
    auto publicB = BigInteger::fromHex(g.modPow(b, p).toHex());
    auto sharedA = publicB.modPow(a, p);
    EXPECT_EQ(sharedA, publicA.modPow(b, p));
    EXPECT_EQ(p.toBytes().size(), 129u) << "a prime with its top bit set takes a leading zero byte";
    BigInteger copy = sharedA;
    EXPECT_EQ(copy, sharedA);
}

} // namespace
} // namespace platform::crypto
