/*
 * Turns message text into its payload form and back. encode compresses if needed and then encrypts
 * if there is a key; decode undoes the two in reverse order. The payload itself does not say
 * whether it was compressed, so the flag from encode must reach decode.
 */
#include "client/transport/PayloadCodec.h"

#include "client/compression/ZlibCompression.h"
#include "client/cryptography/AESRijndael.h"
#include "client/cryptography/CryptographyFactory.h"
#include "client/util/Utf16.h"

#include <algorithm>

namespace client::transport {

using compression::ZlibCompression;
using cryptography::AESRijndael;
using cryptography::CryptographyFactory;

bool PayloadCodec::needsCompression(const std::string& text, std::int32_t compressionLimit) {
    const std::u16string units = util::Utf16::fromUtf8(text);
    // Length counts UTF-16 units, not bytes. With a limit of 100, 100 units pass and 101 compress;
    // zero or less switches this test off.
    if (compressionLimit > 0 && units.size() > static_cast<std::size_t>(compressionLimit)) {
        return true;
    }
    // The cipher keeps only the low 8 bits of a character. é (U+00E9) fits, but € (U+20AC) would
    // be damaged, so such text travels as compressed Base64.
    return std::any_of(units.begin(), units.end(), [](char16_t unit) { return unit > 0xFF; });
}

PayloadCodec::Encoded PayloadCodec::encode(const std::string& text, const Key& key,
                                           std::int32_t compressionLimit) {
    Encoded encoded{text, false};
    if (needsCompression(text, compressionLimit)) {
        encoded.text = ZlibCompression::compress(encoded.text);
        encoded.compressed = true;
    }
    if (key) {
        encoded.text = CryptographyFactory::getInstance().getCryptographyService()->Encrypt(
            encoded.text, *key, AESRijndael::AES_CBC);
    }
    return encoded;
}

std::string PayloadCodec::decode(const std::string& payload, const Key& key, bool compressed) {
    std::string text = payload;
    if (key) {
        text = CryptographyFactory::getInstance().getCryptographyService()->Decrypt(text, *key,
                                                                                    AESRijndael::AES_CBC);
    }
    if (compressed) {
        text = ZlibCompression::uncompress(text);
    }
    return text;
}

} // namespace client::transport
