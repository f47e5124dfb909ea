#include "devserver/protocol/PayloadCodec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>

namespace devserver::protocol {

namespace {

constexpr std::size_t AES_BLOCK = 16;

std::size_t utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) {
            units += (c >= 0xF0) ? 2 : 1;
        }
    }
    return units;
}

std::string base64Encode(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string base64Decode(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') {
            clean.push_back(c);
        }
    }
    if (clean.size() % 4 != 0) {
        throw CodecError("Base64 text has a length that is not a multiple of 4");
    }
    std::string out(3 * clean.size() / 4, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (written < 0) {
        throw CodecError("invalid Base64 text");
    }
    std::size_t size = static_cast<std::size_t>(written);
    for (auto it = clean.rbegin(); it != clean.rend() && *it == '='; ++it) {
        --size;
    }
    out.resize(size);
    return out;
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
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
            i += 2;
        } else {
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
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

const EVP_CIPHER* cipherFor(const SecretKey& key) {
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw CodecError("AES key of " + std::to_string(key.size()) + " bytes");
    }
}

std::string aesCbc(const std::string& input, const SecretKey& key, bool encrypt) {
    if (input.size() % AES_BLOCK != 0) {
        throw CodecError("cipher text is not a whole number of blocks");
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    const std::array<unsigned char, AES_BLOCK> iv{};
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), cipherFor(key), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CodecError("cannot set up AES-CBC");
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    std::string out(input.size() + AES_BLOCK, '\0');
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written,
                           &finalWritten) != 1) {
        throw CodecError("AES-CBC failed");
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

} // namespace

bool PayloadCodec::needsCompression(const std::string& utf8Text) {
    return utf16Length(utf8Text) > COMPRESSION_LIMIT;
}

std::string PayloadCodec::compress(const std::string& utf8Text) {
    uLongf size = compressBound(static_cast<uLong>(utf8Text.size()));
    std::string out(size, '\0');
    if (::compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                    reinterpret_cast<const Bytef*>(utf8Text.data()), static_cast<uLong>(utf8Text.size()),
                    Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw CodecError("zlib compression failed");
    }
    out.resize(size);
    return base64Encode(out);
}

std::string PayloadCodec::uncompress(const std::string& base64Text) {
    const std::string packed = base64Decode(base64Text);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw CodecError("zlib cannot start");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw CodecError("zlib stream does not inflate");
    }
    return out;
}

std::string PayloadCodec::encrypt(const std::string& utf8Text, const SecretKey& key) {
    std::string bytes = utf8ToLatin1(utf8Text);
    bytes.append((AES_BLOCK - bytes.size() % AES_BLOCK) % AES_BLOCK, '\0');
    return base64Encode(aesCbc(bytes, key, true));
}

std::string PayloadCodec::decrypt(const std::string& base64Text, const SecretKey& key) {
    std::string bytes = aesCbc(base64Decode(base64Text), key, false);
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        if (c != '\0') {
            text.push_back(c);
        }
    }
    return latin1ToUtf8(text);
}

} // namespace devserver::protocol
