#pragma once

#include "devserver/protocol/PayloadCodec.h"

#include "platform/crypto/BigInteger.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace devserver::protocol {

class KeyAgreementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's half of the Diffie-Hellman agreement over the 2048-bit group of RFC 3526 with
// generator 2. Values travel as hexadecimal text of their minimal big-endian two's-complement
// bytes, and the key is taken from the shared value the way the client takes it.
class KeyAgreement {
public:
    explicit KeyAgreement(std::size_t keyBytes = 16);

    std::string primeHex() const { return _prime.toHex(); }
    std::string generatorHex() const { return _generator.toHex(); }
    std::string publicKeyHex() const { return _public.toHex(); }

    // The AES key agreed with a peer whose public value is given; a value that is no hexadecimal
    // number or lies outside 2 .. p-2 throws KeyAgreementError.
    SecretKey sharedKey(const std::string& peerPublicHex) const;

    // The client's derivation of the key from the byte form of the shared value.
    static SecretKey keyFromSharedBytes(SecretKey bytes, std::size_t keyBytes);

private:
    std::size_t _keyBytes;
    platform::crypto::BigInteger _prime;
    platform::crypto::BigInteger _generator;
    platform::crypto::BigInteger _secret;
    platform::crypto::BigInteger _public;
};

} // namespace devserver::protocol
