/*
 * Derives password hashes from a password, a salt and an iteration count, and checks passwords
 * against stored ones. Salts and hashes travel as hexadecimal text and are turned into bytes only
 * around the OpenSSL calls. A stored hash can be matched only with the same salt and iteration
 * count that made it, so the three belong together.
 */
#include "devserver/game/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace devserver::game {

namespace {

constexpr std::size_t HASH_BYTES = 32;

std::string toHex(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        // High half first, so the byte 0xA7 gives "a7".
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0F]);
    }
    return hex;
}

std::vector<unsigned char> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) {
        throw std::invalid_argument("odd hexadecimal text");
    }
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

} // namespace

std::string PasswordHash::hash(const std::string& password, const std::string& saltHex, int iterations) {
    const auto salt = fromHex(saltHex);
    std::vector<unsigned char> out(HASH_BYTES);
    // The iteration count is tested first, so a zero or negative one throws without reaching
    // OpenSSL.
    if (iterations <= 0 || PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                             static_cast<int>(salt.size()), iterations, EVP_sha256(),
                                             static_cast<int>(out.size()), out.data()) != 1) {
        throw std::runtime_error("cannot hash the password");
    }
    return toHex(out);
}

bool PasswordHash::verify(const std::string& password, const std::string& saltHex, int iterations,
                          const std::string& expectedHex) {
    // Failures thrown by hash, such as a salt of odd length, become a plain mismatch for the
    // caller.
    try {
        const std::string actual = hash(password, saltHex, iterations);
        // The sizes must agree first, because CRYPTO_memcmp reads that many bytes from both texts.
        // The comparison is on characters, so an expected hash in upper case does not match.
        return actual.size() == expectedHex.size() &&
               CRYPTO_memcmp(actual.data(), expectedHex.data(), actual.size()) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

std::string PasswordHash::newSalt() {
    std::vector<unsigned char> salt(16);
    // On failure the buffer may still hold its initial zeros, so this throws instead of returning
    // it.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        throw std::runtime_error("no random bytes for a salt");
    }
    return toHex(salt);
}

} // namespace devserver::game
