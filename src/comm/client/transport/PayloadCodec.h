#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client::transport {

// The payload forms of a message text. Out: zlib and Base64 when long, then AES and Base64
// once a key is set. In: the same undone in reverse order. The cipher is the factory's, one kept
// per thread. A codec's failure is thrown to the caller.
class PayloadCodec {
public:
    using Key = std::optional<std::vector<std::uint8_t>>;

    struct Encoded {
        std::string text;
        bool compressed = false;
    };

    // Compressed when longer than the limit in UTF-16 code units (never for a limit of 0 or
    // less), and whenever the text holds a character above U+00FF, which the one-byte form of
    // the cipher could not carry.
    static Encoded encode(const std::string& text, const Key& key, std::int32_t compressionLimit);
    static std::string decode(const std::string& payload, const Key& key, bool compressed);

    static bool needsCompression(const std::string& text, std::int32_t compressionLimit);
};

} // namespace client::transport
