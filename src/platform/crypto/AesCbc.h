#pragma once

#include "platform/codec/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::crypto {

// AES in CBC mode with no padding: the caller hands whole 16-byte blocks and the cipher adds
// and expects nothing. The key length (16, 24 or 32 bytes) chooses AES-128, -192 or -256.
// Each cipher is looked up once per process and each thread keeps one context per direction,
// given the key afresh at every call, so that a message pays for its key schedule and no more.
class AesCbc {
public:
    static constexpr std::size_t BLOCK_SIZE = 16;

    // Throw CryptoError for a key that is not 16, 24 or 32 bytes, an initialisation vector that
    // is not one block, or data that is not whole blocks.
    static codec::Bytes encrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data);
    static codec::Bytes decrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data);
    // The same, overwriting the blocks.
    static void encryptInPlace(codec::ByteView key, codec::ByteView iv, std::span<std::uint8_t> blocks);
    static void decryptInPlace(codec::ByteView key, codec::ByteView iv, std::span<std::uint8_t> blocks);
};

} // namespace platform::crypto
