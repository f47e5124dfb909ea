#pragma once

#include <stdexcept>

namespace platform::crypto {

// A key, block or number that the cryptography cannot work with, or a failure inside it.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::crypto
