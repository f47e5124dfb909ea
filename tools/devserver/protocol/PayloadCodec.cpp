/*
 * Converts message text to and from its compressed and encrypted forms, both carried as Base64.
 * Compression works on the UTF-8 bytes and keeps every character, while encryption first narrows
 * the text to Latin-1. Failures of the platform's codecs leave here as CodecError.
 */
#include "devserver/protocol/PayloadCodec.h"

#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Zlib.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/CryptoError.h"

#include <array>

namespace devserver::protocol {

namespace {

using platform::codec::Base64;
using platform::codec::Zlib;
using platform::crypto::AesCbc;

constexpr std::array<std::uint8_t, AesCbc::BLOCK_SIZE> ZERO_IV{};

std::size_t utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes are skipped and each lead byte counts its character: one unit, or two
        // for a 4-byte sequence, which UTF-16 writes as a surrogate pair. The text "a€😀" gives 1 +
        // 1 + 2 = 4.
        if ((c & 0xC0) != 0x80) {
            units += (c >= 0xF0) ? 2 : 1;
        }
    }
    return units;
}

// The platform's codec failures, as this codec's own.
template <typename Step> auto guarded(Step step) {
    try {
        return step();
    } catch (const platform::codec::CodecError& error) {
        throw CodecError(error.what());
    } catch (const platform::crypto::CryptoError& error) {
        throw CodecError(error.what());
    }
}

std::string utf8ToLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // For é, the bytes C3 A9 give (3 << 6) | 0x29 = 0xE9. Codes from 0x100 on also take
            // two bytes, hence the range test below.
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
            i += 2;
        } else {
            // A longer sequence, or a lead byte cut off at the end of the text, becomes a single
            // '?'; its continuation bytes are skipped so that they add no more.
            out.push_back('?');
            ++i;
            while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
                ++i;
            }
        }
    }
    return out;
}

std::string latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // The reverse split: 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

bool PayloadCodec::needsCompression(const std::string& utf8Text) {
    return utf16Length(utf8Text) > COMPRESSION_LIMIT;
}

std::string PayloadCodec::compress(const std::string& utf8Text) {
    return guarded([&] { return Base64::encode(Zlib::deflate(platform::codec::toBytes(utf8Text))); });
}

std::string PayloadCodec::uncompress(const std::string& base64Text) {
    return guarded([&] { return Zlib::inflateText(Base64::decode(base64Text)); });
}

std::string PayloadCodec::encrypt(const std::string& utf8Text, const SecretKey& key) {
    auto bytes = platform::codec::toBytes(utf8ToLatin1(utf8Text));
    // The outer modulo keeps full blocks unchanged: 20 bytes grow by 12 to 32, while 32 bytes grow
    // by (16 - 0) % 16 = 0.
    bytes.resize(bytes.size() + (AesCbc::BLOCK_SIZE - bytes.size() % AesCbc::BLOCK_SIZE) % AesCbc::BLOCK_SIZE,
                 0);
    return guarded([&] { return Base64::encode(AesCbc::encrypt(key, ZERO_IV, bytes)); });
}

std::string PayloadCodec::decrypt(const std::string& base64Text, const SecretKey& key) {
    const auto bytes = guarded([&] { return AesCbc::decrypt(key, ZERO_IV, Base64::decode(base64Text)); });
    std::string text;
    text.reserve(bytes.size());
    for (auto byte : bytes) {
        // The padded length is not stored anywhere, so zero bytes are dropped wherever they stand;
        // a NUL character in the text does not survive the round trip.
        if (byte != 0) {
            text.push_back(static_cast<char>(byte));
        }
    }
    return latin1ToUtf8(text);
}

} // namespace devserver::protocol
