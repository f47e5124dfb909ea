#pragma once

#include "comm/client/keyexchange/IKeyExchange.h"

#include <cstddef>
#include <functional>

namespace client::keyexchange {

// Diffie-Hellman over the server's prime and generator, with a key of cryptoKeySize / 8 bytes.
// The secret and the key are never logged.
class DiffieHellman : public IKeyExchange {
public:
    // Fills a new buffer of that many bytes, or gives none when the source failed.
    using RandomBytes = std::function<std::optional<std::vector<std::uint8_t>>(std::size_t)>;

    // Draws from the operating system's secure random source.
    DiffieHellman();
    explicit DiffieHellman(RandomBytes randomBytes);

    std::optional<BigInteger> GenerateSecretNumber() override;
    std::optional<std::string> CalculatePublicKey(const BigInteger& p, const BigInteger& g,
                                                  const BigInteger& secretNumber) override;
    // Refuses a public value outside 2 to p-2: those values would force a known key. The key is
    // the L most significant bytes of the shared value, or the value as an L-byte number when it
    // is shorter.
    std::optional<std::vector<std::uint8_t>> CalculateSecretKey(const BigInteger& p,
                                                                const BigInteger& secretNumber,
                                                                const std::string& publicKey) override;

    static constexpr const char* PUBLIC_KEY_OUT_OF_RANGE =
        "The server's public key is outside 2 to P-2; no key calculated";

private:
    // cryptoKeySize / 8, or none (logged) when that gives no byte.
    static std::optional<std::size_t> keyLength();

    RandomBytes _randomBytes;
};

} // namespace client::keyexchange
