/*
 * Wraps single zlib and OpenSSL calls so that codec tests have an independent result to compare
 * with. Each function sizes its buffer up front, makes one complete pass and cuts the buffer to
 * what was written. The zlib and cipher functions throw std::runtime_error when the library
 * reports a failure.
 */
#pragma once

// The codecs written the plain way, straight on zlib and OpenSSL with a new stream or context for
// every call, as the reference that the kept streams and contexts must match byte for byte.

#include "platform/codec/Bytes.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bare {

using platform::codec::Bytes;
using platform::codec::ByteView;

inline Bytes deflate(ByteView data) {
    // The variable goes in as the worst-case capacity and comes out as the length of the stream.
    uLongf size = compressBound(data.size());
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), data.size(), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    out.resize(size);
    return out;
}

inline Bytes inflate(ByteView stream, std::size_t size) {
    uLongf written = size;
    Bytes out(size);
    uLong read = stream.size();
    // The caller must know the exact size: a longer message does not fit the buffer, and a shorter
    // one fails the comparison with written.
    if (uncompress2(out.data(), &written, stream.data(), &read) != Z_OK || written != size) {
        throw std::runtime_error("uncompress2 failed");
    }
    return out;
}

inline Bytes aesCbc(ByteView key, ByteView iv, ByteView data, bool encrypting) {
    // A key of 16 or 24 bytes selects AES-128 or AES-192; other lengths use AES-256.
    const char* name = key.size() == 16 ? "AES-128-CBC" : key.size() == 24 ? "AES-192-CBC" : "AES-256-CBC";
    std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)> cipher(EVP_CIPHER_fetch(nullptr, name, nullptr),
                                                              EVP_CIPHER_free);
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                       EVP_CIPHER_CTX_free);
    Bytes out(data.size() + 16);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), iv.data(), encrypting, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        throw std::runtime_error("EVP cipher failed");
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

inline std::string base64(ByteView data) {
    // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a zero byte.
    // For 4 bytes that is 6 / 3 * 4 + 1 = 9, cut to the returned length of 8.
    std::string out((data.size() + 2) / 3 * 4 + 1, '\0');
    out.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                                        data.data(), static_cast<int>(data.size()))));
    return out;
}

} // namespace bare
