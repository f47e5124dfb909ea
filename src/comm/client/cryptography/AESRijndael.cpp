/*
 * Encrypts text to Base64 and back with a block cipher. Encrypt checks the mode, turns the text
 * into bytes, pads them and encrypts in place; Decrypt runs the same path backwards and strips the
 * padding.
 */
#include "comm/client/cryptography/AESRijndael.h"

#include "foundation/client/util/Utils.h"
#include "platform/codec/Base64.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/CryptoError.h"

#include <algorithm>
#include <array>

namespace client::cryptography {

using platform::codec::Base64;
using platform::crypto::AesCbc;

namespace {

// The peer sets no initialisation vector either; both ends use the cipher's all-zero default.
constexpr std::array<std::uint8_t, AesCbc::BLOCK_SIZE> ZERO_IV{};

void requireMode(const std::string& mode) {
    if (mode != AESRijndael::AES_CBC) {
        throw platform::crypto::CryptoError("No cipher named \"" + mode + "\"");
    }
}

void zeroPad(std::vector<std::uint8_t>& bytes) {
    // With 16-byte blocks, 20 bytes leave a rest of 4 and grow by 12 to 32. Whole blocks, and
    // empty input, gain nothing.
    const std::size_t rest = bytes.size() % AesCbc::BLOCK_SIZE;
    if (rest != 0) {
        bytes.resize(bytes.size() + AesCbc::BLOCK_SIZE - rest, 0);
    }
}

} // namespace

std::string AESRijndael::Encrypt(const std::string& data, const std::vector<std::uint8_t>& key,
                                 const std::string& mode) {
    requireMode(mode);
    std::vector<std::uint8_t> bytes = util::Utils::StringToByteArray(data);
    // CBC works on whole blocks only, so the padding must come before the encryption.
    zeroPad(bytes);
    AesCbc::encryptInPlace(key, ZERO_IV, bytes);
    return Base64::encode(bytes);
}

std::string AESRijndael::Decrypt(const std::string& data, const std::vector<std::uint8_t>& key,
                                 const std::string& mode) {
    requireMode(mode);
    std::vector<std::uint8_t> bytes = Base64::decode(data);
    AesCbc::decryptInPlace(key, ZERO_IV, bytes);
    // The search from the back stops at the last non-zero byte, and base() points just behind it:
    // 65, 66, 0, 0 becomes 65, 66. If all bytes are zero, nothing remains.
    bytes.erase(std::find_if(bytes.rbegin(), bytes.rend(), [](std::uint8_t b) { return b != 0; }).base(),
                bytes.end());
    return util::Utils::ByteArrayToString(bytes);
}

} // namespace client::cryptography
