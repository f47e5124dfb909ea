#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace client::cryptography {

// A payload cipher: text in, Base64 text out, and back. mode names the cipher ("aes-cbc").
// Throws when the cipher cannot be made from mode and key, or the data does not decode.
class ICryptography {
public:
    virtual ~ICryptography() = default;

    virtual std::string Encrypt(const std::string& data, const std::vector<std::uint8_t>& key,
                                const std::string& mode) = 0;
    virtual std::string Decrypt(const std::string& data, const std::vector<std::uint8_t>& key,
                                const std::string& mode) = 0;
};

using ICryptographyPtr = std::shared_ptr<ICryptography>;

} // namespace client::cryptography
