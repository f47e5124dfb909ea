#pragma once

#include "platform/crypto/BigInteger.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::keyexchange {

// The arithmetic of one Diffie-Hellman agreement. The caller keeps the secret between the two
// calculations. Each operation logs its failure at SEVERE and gives none; nothing is thrown.
class IKeyExchange {
public:
    using BigInteger = platform::crypto::BigInteger;

    virtual ~IKeyExchange() = default;

    // Never 0: a draw whose lowest 32 bits are all zero is drawn again.
    virtual std::optional<BigInteger> GenerateSecretNumber() = 0;
    // g to the power secretNumber modulo p, as hexadecimal text of its byte form.
    virtual std::optional<std::string> CalculatePublicKey(const BigInteger& p, const BigInteger& g,
                                                          const BigInteger& secretNumber) = 0;
    // The session key from the peer's public value (hexadecimal text).
    virtual std::optional<std::vector<std::uint8_t>>
    CalculateSecretKey(const BigInteger& p, const BigInteger& secretNumber, const std::string& publicKey) = 0;
};

using IKeyExchangePtr = std::shared_ptr<IKeyExchange>;

} // namespace client::keyexchange
