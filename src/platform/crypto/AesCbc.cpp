#include "platform/crypto/AesCbc.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace platform::crypto {

namespace {

const EVP_CIPHER* cipherFor(std::size_t keySize) {
    switch (keySize) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw CryptoError("AES: a key of " + std::to_string(keySize) + " bytes is not 16, 24 or 32");
    }
}

codec::Bytes run(codec::ByteView key, codec::ByteView iv, codec::ByteView data, bool encrypting) {
    const EVP_CIPHER* cipher = cipherFor(key.size());
    if (iv.size() != AesCbc::BLOCK_SIZE) {
        throw CryptoError("AES: the initialisation vector has " + std::to_string(iv.size()) +
                          " bytes, not 16");
    }
    if (data.size() % AesCbc::BLOCK_SIZE != 0 || data.size() > INT_MAX) {
        throw CryptoError("AES: " + std::to_string(data.size()) + " bytes are not whole 16-byte blocks");
    }
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                       EVP_CIPHER_CTX_free);
    codec::Bytes out(data.size() + AesCbc::BLOCK_SIZE);
    int written = 0;
    int finalWritten = 0;
    bool ok = context &&
              EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypting) == 1 &&
              EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
              EVP_CipherUpdate(context.get(), out.data(), &written, data.data(),
                               static_cast<int>(data.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) == 1;
    if (!ok) {
        throw CryptoError(encrypting ? "AES: encryption failed" : "AES: decryption failed");
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

} // namespace

codec::Bytes AesCbc::encrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data) {
    return run(key, iv, data, true);
}

codec::Bytes AesCbc::decrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data) {
    return run(key, iv, data, false);
}

} // namespace platform::crypto
