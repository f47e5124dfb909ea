#pragma once

#include "platform/codec/Bytes.h"

#include <cstddef>

namespace platform::crypto {

// AES in CBC mode with no padding: the caller hands whole 16-byte blocks and the cipher adds
// and expects nothing. The key length (16, 24 or 32 bytes) chooses AES-128, -192 or -256.
class AesCbc {
public:
    static constexpr std::size_t BLOCK_SIZE = 16;

    // Throw CryptoError for a key that is not 16, 24 or 32 bytes, an initialisation vector that
    // is not one block, or data that is not whole blocks.
    static codec::Bytes encrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data);
    static codec::Bytes decrypt(codec::ByteView key, codec::ByteView iv, codec::ByteView data);
};

} // namespace platform::crypto
