/*
 * Computes a SHA-1 digest in one call through OpenSSL's EVP interface; a failure becomes a
 * CryptoError.
 */
#include "platform/crypto/Sha1.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/evp.h>

namespace platform::crypto {

codec::Bytes Sha1::digest(codec::ByteView data) {
    // Room for the largest EVP digest; the resize below cuts it to the bytes written.
    codec::Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_sha1(), nullptr) != 1) {
        throw CryptoError("SHA-1: digest failed");
    }
    out.resize(size);
    return out;
}

} // namespace platform::crypto
