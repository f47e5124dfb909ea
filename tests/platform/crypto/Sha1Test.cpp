/*
 * Compares SHA-1 digests, written as lowercase hex, with known answers for short, empty and longer
 * text.
 */
#include "platform/crypto/Sha1.h"
#include "platform/codec/Hex.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(Sha1, DigestsTheStandardVectors) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The 56-character text needs a second 64-byte block, since padding adds at least nine bytes:
    // 56 + 9 = 65.
    const Case cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codec::Hex::encode(Sha1::digest(codec::toBytes(c.text))), c.digest) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace platform::crypto
