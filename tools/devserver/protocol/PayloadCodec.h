#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace devserver::protocol {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SecretKey = std::vector<std::uint8_t>;

// The payload encodings the client expects: long texts as Base64 of zlib, and after the key
// agreement AES-CBC without an initialisation vector of its own, zero-padded, in Base64.
class PayloadCodec {
public:
    // Texts longer than this many UTF-16 code units are compressed.
    static constexpr std::size_t COMPRESSION_LIMIT = 1000;

    static bool needsCompression(const std::string& utf8Text);
    static std::string compress(const std::string& utf8Text);
    static std::string uncompress(const std::string& base64Text);

    // The cipher sees one byte per character: UTF-8 text goes in as Latin-1, the way the client
    // reads it back, and characters beyond Latin-1 become '?'.
    static std::string encrypt(const std::string& utf8Text, const SecretKey& key);
    // Drops the zero padding and reads the bytes as Latin-1, giving UTF-8 text.
    static std::string decrypt(const std::string& base64Text, const SecretKey& key);
};

} // namespace devserver::protocol
