#pragma once

#include "platform/codec/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct bignum_st;

namespace platform::crypto {

// A non-negative integer of any size, for the key agreement.
class BigInteger {
public:
    // The bytes read as one big-endian unsigned number; no bytes give 0.
    static BigInteger fromBytes(codec::ByteView bytes);
    // Hexadecimal digits of either case, any count, read as an unsigned number. Throws
    // CryptoError for an empty text or a character that is no digit.
    static BigInteger fromHex(std::string_view hex);

    BigInteger(const BigInteger& other);
    BigInteger& operator=(const BigInteger& other);
    BigInteger(BigInteger&&) noexcept;
    BigInteger& operator=(BigInteger&&) noexcept;
    ~BigInteger();

    // this to the power exponent, modulo modulus. Throws CryptoError for a zero modulus.
    BigInteger modPow(const BigInteger& exponent, const BigInteger& modulus) const;

    // Big-endian, minimal, two's complement: a number whose highest byte has its top bit set
    // gets one zero byte in front; 0 is the one byte 0.
    codec::Bytes toBytes() const;
    // The hexadecimal text of toBytes(), lower case.
    std::string toHex() const;
    // The lowest 32 bits as a signed 32-bit integer.
    std::int32_t toInt32() const;

    bool operator==(const BigInteger& other) const;

private:
    struct Free {
        void operator()(bignum_st* number) const;
    };
    explicit BigInteger(bignum_st* number);

    std::unique_ptr<bignum_st, Free> _number;
};

} // namespace platform::crypto
