#pragma once

#include "comm/client/cryptography/ICryptography.h"

namespace client::cryptography {

// AES in CBC mode over the one-byte-per-character form of a text, zero padded to whole blocks,
// with an all-zero initialisation vector that the payload does not carry. The key length
// chooses AES-128, -192 or -256.
class AESRijndael : public ICryptography {
public:
    static constexpr const char* AES_CBC = "aes-cbc";

    // Each character keeps only the low 8 bits of its code.
    std::string Encrypt(const std::string& data, const std::vector<std::uint8_t>& key,
                        const std::string& mode) override;
    // The padding's zero bytes are dropped, all of them, so a text never ends in NUL.
    std::string Decrypt(const std::string& data, const std::vector<std::uint8_t>& key,
                        const std::string& mode) override;
};

} // namespace client::cryptography
