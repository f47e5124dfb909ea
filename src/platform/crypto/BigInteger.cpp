/*
 * Wraps an OpenSSL number as a value that owns its memory. Numbers come in as unsigned big-endian
 * bytes, hexadecimal text being turned into bytes first, and toHex() and toInt32() both build on
 * toBytes(). An OpenSSL call that returns no number becomes a CryptoError through checked().
 */
#include "platform/crypto/BigInteger.h"

#include "platform/codec/Hex.h"
#include "platform/crypto/CryptoError.h"

#include <openssl/bn.h>

#include <climits>

namespace platform::crypto {

namespace {

BIGNUM* checked(BIGNUM* number, const char* operation) {
    if (!number) {
        throw CryptoError(std::string("big integer: ") + operation + " failed");
    }
    return number;
}

} // namespace

void BigInteger::Free::operator()(bignum_st* number) const {
    // Wipes the digits before freeing them, so that key material does not linger in memory.
    BN_clear_free(number);
}

BigInteger::BigInteger(bignum_st* number) : _number(number) {}

BigInteger::BigInteger(const BigInteger& other) : _number(checked(BN_dup(other._number.get()), "copy")) {}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (this != &other) {
        // The copy is made before the old number is released; if it fails, this object keeps its
        // value.
        _number.reset(checked(BN_dup(other._number.get()), "copy"));
    }
    return *this;
}

BigInteger::BigInteger(BigInteger&&) noexcept = default;
BigInteger& BigInteger::operator=(BigInteger&&) noexcept = default;
BigInteger::~BigInteger() = default;

BigInteger BigInteger::fromBytes(codec::ByteView bytes) {
    if (bytes.size() > INT_MAX) {
        throw CryptoError("big integer: too many bytes");
    }
    return BigInteger(
        checked(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), "reading bytes"));
}

BigInteger BigInteger::fromHex(std::string_view hex) {
    // Signs, blanks and a "0x" prefix are refused too. The message quotes 64 characters at most.
    if (hex.empty() || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw CryptoError("big integer: \"" + std::string(hex.substr(0, 64)) + "\" is not hexadecimal");
    }
    // An odd count of digits has an implied leading zero.
    std::string even = hex.size() % 2 ? "0" + std::string(hex) : std::string(hex);
    // "abc" becomes "0abc", the bytes 0A BC, which is 2748.
    return fromBytes(codec::Hex::decode(even));
}

// The result is smaller than the modulus: 3 to the power 4, modulo 5, gives 1.
BigInteger BigInteger::modPow(const BigInteger& exponent, const BigInteger& modulus) const {
    if (BN_is_zero(modulus._number.get())) {
        throw CryptoError("big integer: modulus is zero");
    }
    std::unique_ptr<BN_CTX, void (*)(BN_CTX*)> context(BN_CTX_new(), BN_CTX_free);
    BigInteger result(checked(BN_new(), "allocation"));
    if (!context || BN_mod_exp(result._number.get(), _number.get(), exponent._number.get(),
                               modulus._number.get(), context.get()) != 1) {
        throw CryptoError("big integer: modular power failed");
    }
    return result;
}

codec::Bytes BigInteger::toBytes() const {
    codec::Bytes bytes(static_cast<std::size_t>(BN_num_bytes(_number.get())));
    BN_bn2bin(_number.get(), bytes.data());
    // A leading zero byte keeps the top bit clear, so a signed reader sees no negative number: 127
    // is 7F, but 128 is 00 80. Zero has no bytes in OpenSSL and becomes a single 00.
    if (bytes.empty() || bytes.front() & 0x80) {
        bytes.insert(bytes.begin(), 0);
    }
    return bytes;
}

std::string BigInteger::toHex() const {
    return codec::Hex::encode(toBytes());
}

std::int32_t BigInteger::toInt32() const {
    auto bytes = toBytes();
    std::uint32_t low = 0;
    // Keeps the low 32 bits and reads them as signed: 0x1FFFFFFFF has five bytes, the first is
    // skipped, and the result is -1.
    std::size_t start = bytes.size() > 4 ? bytes.size() - 4 : 0;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        low = low << 8 | bytes[i];
    }
    return static_cast<std::int32_t>(low);
}

bool BigInteger::operator==(const BigInteger& other) const {
    return BN_cmp(_number.get(), other._number.get()) == 0;
}

} // namespace platform::crypto
