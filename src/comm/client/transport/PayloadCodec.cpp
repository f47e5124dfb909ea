#include "comm/client/transport/PayloadCodec.h"

#include "comm/client/compression/ZlibCompression.h"
#include "comm/client/cryptography/AESRijndael.h"
#include "comm/client/cryptography/CryptographyFactory.h"

namespace client::transport {

using compression::ZlibCompression;
using cryptography::AESRijndael;
using cryptography::CryptographyFactory;

namespace {

// The factory makes a new cipher at every call. A cipher keeps no state, so one taken from it
// per thread serves every message alike, without an allocation for each.
cryptography::ICryptography& cipher() {
    thread_local const cryptography::ICryptographyPtr kept =
        CryptographyFactory::getInstance().getCryptographyService();
    return *kept;
}

} // namespace

bool PayloadCodec::needsCompression(const std::string& text, std::int32_t compressionLimit) {
    // Read on the UTF-8 bytes: up to U+00FF a character is one UTF-16 unit and one byte, or a
    // lead byte C2 or C3 and one continuation byte. Anything else is above U+00FF or malformed,
    // and is compressed whatever the length.
    unsigned char highBits = 0;
    for (char c : text) {
        highBits |= static_cast<unsigned char>(c);
    }
    if (highBits < 0x80) {
        return compressionLimit > 0 && text.size() > static_cast<std::size_t>(compressionLimit);
    }
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++units) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            continue;
        }
        const bool latin1 = (byte == 0xC2 || byte == 0xC3) && i + 1 < text.size() &&
                            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (!latin1) {
            return true;
        }
        ++i;
    }
    return compressionLimit > 0 && units > static_cast<std::size_t>(compressionLimit);
}

PayloadCodec::Encoded PayloadCodec::encode(const std::string& text, const Key& key,
                                           std::int32_t compressionLimit) {
    Encoded encoded;
    encoded.compressed = needsCompression(text, compressionLimit);
    if (encoded.compressed) {
        encoded.text = ZlibCompression::compress(text);
    }
    if (key) {
        encoded.text = cipher().Encrypt(encoded.compressed ? encoded.text : text, *key, AESRijndael::AES_CBC);
    } else if (!encoded.compressed) {
        encoded.text = text;
    }
    return encoded;
}

std::string PayloadCodec::decode(const std::string& payload, const Key& key, bool compressed) {
    if (!key) {
        return compressed ? ZlibCompression::uncompress(payload) : payload;
    }
    std::string text = cipher().Decrypt(payload, *key, AESRijndael::AES_CBC);
    if (compressed) {
        return ZlibCompression::uncompress(text);
    }
    return text;
}

} // namespace client::transport
