#pragma once

#include "devserver/protocol/PayloadCodec.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

struct bignum_st;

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
    ~KeyAgreement();
    KeyAgreement(const KeyAgreement&) = delete;
    KeyAgreement& operator=(const KeyAgreement&) = delete;

    std::string primeHex() const;
    std::string generatorHex() const;
    std::string publicKeyHex() const;

    // The AES key agreed with a peer whose public value is given; a value that is no hexadecimal
    // number or lies outside 2 .. p-2 throws KeyAgreementError.
    SecretKey sharedKey(const std::string& peerPublicHex) const;

    // The client's derivation of the key from the byte form of the shared value.
    static SecretKey keyFromSharedBytes(std::string bytes, std::size_t keyBytes);
    static std::string toHex(const bignum_st* value);

private:
    struct BnFree {
        void operator()(bignum_st* value) const;
    };
    using Bn = std::unique_ptr<bignum_st, BnFree>;

    std::size_t _keyBytes;
    Bn _prime;
    Bn _generator;
    Bn _secret;
    Bn _public;
};

} // namespace devserver::protocol
