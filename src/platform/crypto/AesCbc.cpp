/*
 * Runs AES-CBC through OpenSSL, overwriting the caller's blocks. All four public methods end in
 * the free function run(), which picks the cipher by key length, checks the vector and the data
 * size, and passes them to the calling thread's context for that direction. The copying variants
 * duplicate the data and then work on the copy. Ciphers are shared by all threads, contexts by
 * none, so calls need no lock.
 */
#include "platform/crypto/AesCbc.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace platform::crypto {

namespace {

using CipherPtr = std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)>;

// Throws rather than returning null. Thrown while a static in cipherFor() is being set up, the
// error leaves that static unset, and the next call tries again.
CipherPtr fetch(const char* name) {
    CipherPtr cipher(EVP_CIPHER_fetch(nullptr, name, nullptr), EVP_CIPHER_free);
    if (!cipher) {
        throw CryptoError(std::string("AES: no cipher ") + name);
    }
    return cipher;
}

// The pointer for a key length is the same at every call, which lets Context::run() recognise its
// cipher by comparing addresses.
const EVP_CIPHER* cipherFor(std::size_t keySize) {
    switch (keySize) {
    case 16: {
        static const CipherPtr cipher = fetch("AES-128-CBC");
        return cipher.get();
    }
    case 24: {
        static const CipherPtr cipher = fetch("AES-192-CBC");
        return cipher.get();
    }
    case 32: {
        static const CipherPtr cipher = fetch("AES-256-CBC");
        return cipher.get();
    }
    default:
        throw CryptoError("AES: a key of " + std::to_string(keySize) + " bytes is not 16, 24 or 32");
    }
}

// One direction's context. It keeps its cipher between calls and only takes the new key and
// vector; a different key length sets it up again, and so does any failure, so that a broken
// call cannot leave state behind for the next one.
class Context {
public:
    explicit Context(bool encrypting) : _encrypting(encrypting) {}
    ~Context() { EVP_CIPHER_CTX_free(_context); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void run(const EVP_CIPHER* cipher, codec::ByteView key, codec::ByteView iv,
             std::span<std::uint8_t> blocks) {
        if (!_context) {
            _context = EVP_CIPHER_CTX_new();
        }
        const bool known = _cipher == cipher;
        // Cleared before the work and set again only after success, so a throw makes the next call
        // pass the cipher and switch padding off anew.
        _cipher = nullptr;
        int written = 0;
        int finalWritten = 0;
        const int size = static_cast<int>(blocks.size());
        // The first failing step skips the rest. A null cipher tells OpenSSL to keep the one in
        // the context and take just the key and vector. Padding has to be off before any data:
        // otherwise encryption would add a block beyond the buffer and decryption would look for
        // padding to strip. Input and output are the same memory, and the total written must equal
        // the input.
        bool ok = _context &&
                  EVP_CipherInit_ex2(_context, known ? nullptr : cipher, key.data(), iv.data(), _encrypting,
                                     nullptr) == 1 &&
                  (known || EVP_CIPHER_CTX_set_padding(_context, 0) == 1) &&
                  EVP_CipherUpdate(_context, blocks.data(), &written, blocks.data(), size) == 1 &&
                  EVP_CipherFinal_ex(_context, blocks.data() + written, &finalWritten) == 1 &&
                  written + finalWritten == size;
        if (!ok) {
            throw CryptoError(_encrypting ? "AES: encryption failed" : "AES: decryption failed");
        }
        _cipher = cipher;
    }

private:
    const bool _encrypting;
    EVP_CIPHER_CTX* _context = nullptr;
    const EVP_CIPHER* _cipher = nullptr;
};

void run(codec::ByteView key, codec::ByteView iv, std::span<std::uint8_t> blocks, bool encrypting) {
    const EVP_CIPHER* cipher = cipherFor(key.size());
    // OpenSSL gets the vector as a bare pointer, so its length has to be checked here.
    if (iv.size() != AesCbc::BLOCK_SIZE) {
        throw CryptoError("AES: the initialisation vector has " + std::to_string(iv.size()) +
                          " bytes, not 16");
    }
    // OpenSSL takes the length as an int, hence the upper bound. Zero bytes count as whole blocks.
    if (blocks.size() % AesCbc::BLOCK_SIZE != 0 || blocks.size() > INT_MAX) {
        throw CryptoError("AES: " + std::to_string(blocks.size()) + " bytes are not whole 16-byte blocks");
    }
    thread_local Context encryption(true);
    thread_local Context decryption(false);
    (encrypting ? encryption : decryption).run(cipher, key, iv, blocks);
}

} // namespace

codec::Bytes AesCbc::encrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data) {
    codec::Bytes blocks(data.begin(), data.end());
    encryptInPlace(key, iv, blocks);
    return blocks;
}

codec::Bytes AesCbc::decrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data) {
    codec::Bytes blocks(data.begin(), data.end());
    decryptInPlace(key, iv, blocks);
    return blocks;
}

// An error from the argument checks leaves the blocks untouched; one from the cipher itself may
// come after some were overwritten.
void AesCbc::encryptInPlace(codec::ByteView key, codec::ByteView iv, std::span<std::uint8_t> blocks) {
    run(key, iv, blocks, true);
}

void AesCbc::decryptInPlace(codec::ByteView key, codec::ByteView iv, std::span<std::uint8_t> blocks) {
    run(key, iv, blocks, false);
}

} // namespace platform::crypto
