#include "devserver/protocol/KeyAgreement.h"

#include <openssl/bn.h>

#include <algorithm>
#include <cctype>

namespace devserver::protocol {

namespace {

constexpr int SECRET_BITS = 256;

// Minimal big-endian two's-complement bytes: a leading zero byte when the top bit is set.
std::string byteForm(const BIGNUM* value) {
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(value)), '\0');
    BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
    if (bytes.empty() || (static_cast<unsigned char>(bytes.front()) & 0x80) != 0) {
        bytes.insert(bytes.begin(), '\0');
    }
    return bytes;
}

} // namespace

void KeyAgreement::BnFree::operator()(bignum_st* value) const {
    BN_clear_free(value);
}

KeyAgreement::KeyAgreement(std::size_t keyBytes)
    : _keyBytes(keyBytes), _prime(BN_get_rfc3526_prime_2048(nullptr)), _generator(BN_new()),
      _secret(BN_new()), _public(BN_new()) {
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    if (!_prime || !_generator || !_secret || !_public || !ctx || BN_set_word(_generator.get(), 2) != 1 ||
        BN_priv_rand(_secret.get(), SECRET_BITS, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) != 1 ||
        BN_mod_exp(_public.get(), _generator.get(), _secret.get(), _prime.get(), ctx.get()) != 1) {
        throw KeyAgreementError("cannot set up the key agreement");
    }
}

KeyAgreement::~KeyAgreement() = default;

std::string KeyAgreement::toHex(const bignum_st* value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : byteForm(value)) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0F]);
    }
    return hex;
}

std::string KeyAgreement::primeHex() const {
    return toHex(_prime.get());
}
std::string KeyAgreement::generatorHex() const {
    return toHex(_generator.get());
}
std::string KeyAgreement::publicKeyHex() const {
    return toHex(_public.get());
}

SecretKey KeyAgreement::sharedKey(const std::string& peerPublicHex) const {
    const bool isHex = !peerPublicHex.empty() && peerPublicHex.size() <= 2048 &&
                       std::all_of(peerPublicHex.begin(), peerPublicHex.end(),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!isHex) {
        throw KeyAgreementError("public key is not a hexadecimal number");
    }
    BIGNUM* raw = nullptr;
    if (BN_hex2bn(&raw, peerPublicHex.c_str()) == 0) {
        throw KeyAgreementError("public key is not a hexadecimal number");
    }
    Bn peer(raw);
    Bn upper(BN_dup(_prime.get()));
    if (!upper || BN_sub_word(upper.get(), 1) != 1 || BN_cmp(peer.get(), BN_value_one()) <= 0 ||
        BN_cmp(peer.get(), upper.get()) >= 0) {
        throw KeyAgreementError("public key lies outside the group");
    }
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    Bn shared(BN_new());
    if (!ctx || !shared ||
        BN_mod_exp(shared.get(), peer.get(), _secret.get(), _prime.get(), ctx.get()) != 1) {
        throw KeyAgreementError("cannot compute the shared value");
    }
    return keyFromSharedBytes(byteForm(shared.get()), _keyBytes);
}

SecretKey KeyAgreement::keyFromSharedBytes(std::string bytes, std::size_t keyBytes) {
    if (!bytes.empty() && bytes.front() == '\0' && bytes.size() > keyBytes) {
        bytes.erase(bytes.begin());
    }
    if (bytes.size() > keyBytes) {
        bytes.resize(keyBytes);
    }
    SecretKey key(keyBytes - bytes.size(), 0);
    key.insert(key.end(), bytes.begin(), bytes.end());
    return key;
}

} // namespace devserver::protocol
