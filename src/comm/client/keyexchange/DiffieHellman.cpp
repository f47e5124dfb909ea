/*
 * Carries out one side of a key agreement: draw a secret, derive the public value from it, then
 * combine the secret with the peer's public value into a key of fixed length. The object stores
 * neither secret nor prime, so the caller must pass the same ones to both calculations. The key
 * length is read from the settings anew for each draw and each key.
 */
#include "comm/client/keyexchange/DiffieHellman.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/codec/Hex.h"
#include "platform/random/SecureRandom.h"

#include <algorithm>
#include <exception>

namespace client::keyexchange {

using Bytes = std::vector<std::uint8_t>;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.keyexchange.DiffieHellman");
    return instance;
}

// Big-endian magnitudes without leading zero bytes, so that they compare by length first.
Bytes magnitude(const Bytes& bytes) {
    // A value of all zero bytes becomes empty and so compares below every other value.
    auto first = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
    return Bytes(first, bytes.end());
}

bool lessOrEqual(const Bytes& a, const Bytes& b) {
    Bytes x = magnitude(a);
    Bytes y = magnitude(b);
    // Byte order equals numeric order only at equal length: 256 is {1, 0} and 255 is {255}, and a
    // plain vector comparison would put 256 first.
    if (x.size() != y.size()) {
        return x.size() < y.size();
    }
    return x <= y;
}

// value - 2, or none below 2.
std::optional<Bytes> minusTwo(const Bytes& value) {
    // Refusing 0 and 1 here means the subtraction below never borrows past the top byte.
    if (lessOrEqual(value, Bytes{1})) {
        return std::nullopt;
    }
    Bytes result = value;
    // Subtracts from the last byte upwards. For {1, 1}, which is 257, the last byte becomes 255
    // with a borrow of 1 and the first becomes 0; the leading zero in {0, 255} is harmless because
    // lessOrEqual strips it.
    unsigned borrow = 2;
    for (auto it = result.rbegin(); it != result.rend() && borrow != 0; ++it) {
        const unsigned current = *it;
        *it = static_cast<std::uint8_t>((current + 256 - borrow) & 0xFF);
        borrow = current >= borrow ? 0 : 1;
    }
    return result;
}

// For a prime of 23 this accepts 2 to 21. A prime of 3 or less leaves no acceptable value.
bool inAgreementRange(const Bytes& value, const Bytes& prime) {
    const auto upper = minusTwo(prime);
    return upper && lessOrEqual(Bytes{2}, value) && lessOrEqual(value, *upper);
}

} // namespace

DiffieHellman::DiffieHellman() : DiffieHellman(&platform::random::SecureRandom::bytes) {}

DiffieHellman::DiffieHellman(RandomBytes randomBytes) : _randomBytes(std::move(randomBytes)) {}

std::optional<std::size_t> DiffieHellman::keyLength() {
    const std::int32_t bits = settings::VariableHolder::getInstance().cryptoKeySize();
    // Also stops zero and negative sizes before the cast to an unsigned type. Sizes round down to
    // whole bytes: 12 bits give 1.
    if (bits < 8) {
        logger()->severe("Key size of " + std::to_string(bits) + " bits gives no key byte");
        return std::nullopt;
    }
    return static_cast<std::size_t>(bits / 8);
}

std::optional<DiffieHellman::BigInteger> DiffieHellman::GenerateSecretNumber() {
    const auto length = keyLength();
    if (!length) {
        return std::nullopt;
    }
    while (true) {
        const auto bytes = _randomBytes(*length);
        // A failed or short draw ends the loop; only a full draw that is unsuitable is repeated.
        if (!bytes || bytes->size() != *length) {
            logger()->severe("The secure random source gave no secret number");
            return std::nullopt;
        }
        BigInteger secret = BigInteger::fromBytes(*bytes);
        if (secret.toInt32() != 0) {
            return secret;
        }
    }
}

std::optional<std::string> DiffieHellman::CalculatePublicKey(const BigInteger& p, const BigInteger& g,
                                                             const BigInteger& secretNumber) {
    try {
        return g.modPow(secretNumber, p).toHex();
    } catch (const std::exception& e) {
        logger()->severe(std::string("Public key calculation failed: ") + e.what());
        return std::nullopt;
    }
}

std::optional<Bytes> DiffieHellman::CalculateSecretKey(const BigInteger& p, const BigInteger& secretNumber,
                                                       const std::string& publicKey) {
    const auto length = keyLength();
    if (!length) {
        return std::nullopt;
    }
    try {
        const BigInteger peer = BigInteger::fromHex(publicKey);
        if (!inAgreementRange(peer.toBytes(), p.toBytes())) {
            logger()->severe(PUBLIC_KEY_OUT_OF_RANGE);
            return std::nullopt;
        }
        Bytes key = peer.modPow(secretNumber, p).toBytes();
        // Drop a leading zero before cutting: with a 16-byte key, a 17-byte value starting with 0
        // would otherwise lose its last byte and keep the zero.
        if (key.size() > *length && key.front() == 0) {
            key.erase(key.begin());
        }
        if (key.size() > *length) {
            key.resize(*length);
        } else {
            key.insert(key.begin(), *length - key.size(), 0);
        }
        return key;
    } catch (const std::exception& e) {
        logger()->severe(std::string("Secret key calculation failed: ") + e.what());
        return std::nullopt;
    }
}

} // namespace client::keyexchange
