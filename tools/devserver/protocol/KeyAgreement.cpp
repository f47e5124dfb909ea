/*
 * Runs the server's side of the key agreement: it draws a secret, derives the public value from
 * it, and turns a peer's public value into a key of fixed length. Each object keeps one secret for
 * its lifetime, so sharedKey() gives the same key for the same peer value.
 */
#include "devserver/protocol/KeyAgreement.h"

#include "platform/crypto/CryptoError.h"
#include "platform/random/SecureRandom.h"

#include <algorithm>

namespace devserver::protocol {

using platform::crypto::BigInteger;

namespace {

constexpr std::size_t SECRET_BYTES = 32;

// The prime of the 2048-bit MODP group of RFC 3526.
constexpr char RFC3526_PRIME_2048[] =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA0510"
    "15728E5A8AACAA68FFFFFFFFFFFFFFFF";

BigInteger drawSecret() {
    auto bytes = platform::random::SecureRandom::bytes(SECRET_BYTES);
    if (!bytes) {
        throw KeyAgreementError("no secure random bytes for the key agreement");
    }
    (*bytes)[0] |= 0x80;
    return BigInteger::fromBytes(*bytes);
}

// Numbers compared by their minimal byte forms.
bool lessThan(const BigInteger& a, const BigInteger& b) {
    // Leading zero bytes carry no value but would make a number look longer: 00 FF and FF must
    // both count as one byte.
    auto strip = [](platform::codec::Bytes bytes) {
        const auto first = std::find_if(bytes.begin(), bytes.end(), [](auto byte) { return byte != 0; });
        return platform::codec::Bytes(first, bytes.end());
    };
    const auto left = strip(a.toBytes());
    const auto right = strip(b.toBytes());
    // Once stripped, the longer number is the larger; at equal length the big-endian bytes compare
    // in numeric order.
    if (left.size() != right.size()) {
        return left.size() < right.size();
    }
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

} // namespace

// _public is computed from the three members before it, so their order of declaration in the class
// matters.
KeyAgreement::KeyAgreement(std::size_t keyBytes)
    : _keyBytes(keyBytes), _prime(BigInteger::fromHex(RFC3526_PRIME_2048)),
      _generator(BigInteger::fromHex("02")), _secret(drawSecret()),
      _public(_generator.modPow(_secret, _prime)) {}

SecretKey KeyAgreement::sharedKey(const std::string& peerPublicHex) const {
    // Bounds the work before any parsing. A 2048-bit value needs 512 hex digits, or 514 with a
    // sign byte, well below this limit.
    if (peerPublicHex.size() > 2 * 1024) {
        throw KeyAgreementError("public key is too long");
    }
    try {
        const BigInteger peer = BigInteger::fromHex(peerPublicHex);
        const BigInteger one = BigInteger::fromHex("01");
        // The prime is odd and ends in the digit F, so replacing that digit with e subtracts one
        // without any borrow.
        const BigInteger primeMinusOne =
            BigInteger::fromHex(primeHex().substr(0, primeHex().size() - 1) + "e");
        // The values 0, 1 and p-1 are refused because their powers take at most two values, which
        // would make the shared value predictable.
        if (!lessThan(one, peer) || !lessThan(peer, primeMinusOne)) {
            throw KeyAgreementError("public key lies outside the group");
        }
        return keyFromSharedBytes(peer.modPow(_secret, _prime).toBytes(), _keyBytes);
    } catch (const platform::crypto::CryptoError& error) {
        throw KeyAgreementError(std::string("public key is not a hexadecimal number: ") + error.what());
    }
}

SecretKey KeyAgreement::keyFromSharedBytes(SecretKey bytes, std::size_t keyBytes) {
    // For 16-byte keys, a 257-byte value with a leading zero loses that byte and then keeps its
    // first 16. A value of 16 bytes or fewer keeps its leading zero.
    if (!bytes.empty() && bytes.front() == 0 && bytes.size() > keyBytes) {
        bytes.erase(bytes.begin());
    }
    if (bytes.size() > keyBytes) {
        bytes.resize(keyBytes);
    }
    // Short values are padded in front: 10 bytes become 6 zeros followed by those 10.
    SecretKey key(keyBytes - bytes.size(), 0);
    key.insert(key.end(), bytes.begin(), bytes.end());
    return key;
}

} // namespace devserver::protocol
