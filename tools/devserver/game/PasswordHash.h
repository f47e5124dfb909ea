#pragma once

#include <string>

namespace devserver::game {

// Salted password hashes (PBKDF2 with HMAC-SHA-256), in hexadecimal.
class PasswordHash {
public:
    static constexpr int DEFAULT_ITERATIONS = 20000;

    static std::string hash(const std::string& password, const std::string& saltHex, int iterations);
    // Compares in constant time; a malformed salt or hash never matches.
    static bool verify(const std::string& password, const std::string& saltHex, int iterations,
                       const std::string& expectedHex);
    static std::string newSalt();
};

} // namespace devserver::game
