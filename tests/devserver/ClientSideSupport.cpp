/*
 * Implements the client end of the protocol: packing, encrypting and framing text, agreeing a key,
 * and writing and reading XML commands. ClientDiffieHellman turns the server's public value into
 * the 16-byte key that ClientCodec's encrypt and decrypt take. Compressed and encrypted data leave
 * as Base64 text, while frame puts a binary header before its payload. ClientMessages builds its
 * commands through one private helper that numbers them, and ReceivedMessage parses a reply and
 * finds its first command. Sending and receiving are left to the callers.
 */
#include "devserver/ClientSideSupport.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <stdexcept>

namespace devserver::test {

namespace {

std::string base64(const std::string& bytes) {
    // Three bytes become four characters, and EVP_EncodeBlock adds a terminating zero that needs
    // the extra byte. For 4 input bytes this makes 4 * 2 + 1 = 9, of which n = 8 are kept.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string unbase64(const std::string& text) {
    std::string out(text.size(), '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) {
        throw std::runtime_error("bad Base64");
    }
    // EVP_DecodeBlock counts the places filled by '=' as data. "TQ==" yields n = 3, and the two
    // signs bring it down to the one real byte.
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) {
        --n;
    }
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Serves both directions: encrypt is 1 to encrypt and 0 to decrypt. Padding is off, so the input
// length must be a multiple of 16, and OpenSSL reads 16 bytes from key.data(), so the key must
// hold that many. The iv is fixed and does not travel with the data.
std::string aes(const std::string& input, const Bytes& key, int encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const unsigned char iv[16] = {};
    EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv, encrypt);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(input.size() + 16, '\0');
    int n = 0;
    int m = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + m));
    return out;
}

// Puts a zero byte in front when the top bit is set, so the number stays positive for a reader
// that takes it as signed: 0x80 becomes "0080", 0x7f stays "7f". Zero has no bytes in OpenSSL and
// comes out as "00".
std::string hexOf(const BIGNUM* value) {
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(value)), '\0');
    BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
    if (bytes.empty() || (static_cast<unsigned char>(bytes[0]) & 0x80)) {
        bytes.insert(bytes.begin(), '\0');
    }
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// BN_hex2bn allocates the number because value starts as null; the caller has to release it with
// BN_free.
BIGNUM* fromHex(const std::string& hex) {
    BIGNUM* value = nullptr;
    BN_hex2bn(&value, hex.c_str());
    return value;
}

} // namespace

std::string ClientCodec::compress(const std::string& text) {
    // An upper limit for the packed length; zlib then stores the real length in size, and the rest
    // is cut off.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    ::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
               static_cast<uLong>(text.size()));
    out.resize(size);
    return base64(out);
}

std::string ClientCodec::uncompress(const std::string& text) {
    const std::string packed = unbase64(text);
    // The inflated length is not known beforehand, so this sets a ceiling: 100 packed bytes leave
    // room for 3024. Text that inflates beyond it makes zlib fail and ends in the exception.
    std::string out(packed.size() * 20 + 1024, '\0');
    uLongf size = static_cast<uLongf>(out.size());
    if (::uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                     reinterpret_cast<const Bytef*>(packed.data()),
                     static_cast<uLong>(packed.size())) != Z_OK) {
        throw std::runtime_error("does not inflate");
    }
    out.resize(size);
    return out;
}

std::string ClientCodec::encrypt(const std::string& text, const Bytes& key) {
    std::string bytes = text;
    // Zero bytes fill the last block: 5 bytes get 11 more, and the outer modulo keeps a length of
    // 16 from getting another 16.
    bytes.append((16 - bytes.size() % 16) % 16, '\0');
    return base64(aes(bytes, key, 1));
}

std::string ClientCodec::decrypt(const std::string& text, const Bytes& key) {
    std::string plain = aes(unbase64(text), key, 0);
    // Strips the fill that encrypt added. The original length is not stored, so zero bytes at the
    // end of the text itself would go too.
    while (!plain.empty() && plain.back() == '\0') {
        plain.pop_back();
    }
    return plain;
}

std::string ClientCodec::frame(const std::string& payload, std::int32_t flags) {
    std::string out;
    // Two 32-bit numbers, highest byte first: a 5-byte payload with flags 1 starts with 00 00 00
    // 05 00 00 00 01. The length leaves out these eight header bytes.
    for (std::uint32_t value :
         {static_cast<std::uint32_t>(payload.size()), static_cast<std::uint32_t>(flags)}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    return out + payload;
}

ClientDiffieHellman::ClientDiffieHellman(const std::string& primeHex, const std::string& generatorHex)
    : _primeHex(primeHex) {
    unsigned char secret[16];
    RAND_bytes(secret, sizeof secret);
    // BN_bin2bn takes the highest byte first, so this sets the lowest bit of the number; the
    // secret is odd and thus not zero.
    secret[15] |= 1;
    BIGNUM* s = BN_bin2bn(secret, sizeof secret, nullptr);
    BIGNUM* p = fromHex(primeHex);
    BIGNUM* g = fromHex(generatorHex);
    BIGNUM* y = BN_new();
    BN_CTX* ctx = BN_CTX_new();
    BN_mod_exp(y, g, s, p, ctx);
    _secretHex = hexOf(s);
    _publicHex = hexOf(y);
    BN_CTX_free(ctx);
    for (BIGNUM* n : {s, p, g, y}) {
        BN_free(n);
    }
}

// Raises the server's public value to the client's secret, modulo the prime. The server reaches
// the same number from its own secret and this client's public value, so the key itself is not
// sent.
Bytes ClientDiffieHellman::keyFor(const std::string& serverPublicHex) const {
    BIGNUM* p = fromHex(_primeHex);
    BIGNUM* s = fromHex(_secretHex);
    BIGNUM* y = fromHex(serverPublicHex);
    BIGNUM* k = BN_new();
    BN_CTX* ctx = BN_CTX_new();
    BN_mod_exp(k, y, s, p, ctx);
    Bytes bytes(static_cast<std::size_t>(BN_num_bytes(k)));
    BN_bn2bin(k, bytes.data());
    if (bytes.empty() || (bytes[0] & 0x80)) {
        bytes.insert(bytes.begin(), 0);
    }
    // Fits the number into 16 bytes. A 16-byte value with its top bit set has grown to 17 and
    // loses the added zero here, a 20-byte value keeps its first 16 bytes, and a 14-byte one gets
    // two zeros in front.
    if (bytes.size() > 16 && bytes[0] == 0) {
        bytes.erase(bytes.begin());
    }
    if (bytes.size() > 16) {
        bytes.resize(16);
    }
    Bytes key(16 - bytes.size(), 0);
    key.insert(key.end(), bytes.begin(), bytes.end());
    BN_CTX_free(ctx);
    for (BIGNUM* n : {p, s, y, k}) {
        BN_free(n);
    }
    return key;
}

// Every client message is built here and uses up one command number, starting at 1, whether or not
// it is sent; lastCommandId relies on that. Attributes and children must be finished XML text, the
// children with their own indentation and closing newline. Without children the element closes
// itself.
std::string ClientMessages::command(const std::string& service, const std::string& name,
                                    const std::string& attributes, const std::string& children) {
    const std::string stamp =
        "CommandId=\"" + std::to_string(_nextId++) + "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"";
    const std::string open = "    <" + name + (attributes.empty() ? "" : " " + attributes) + " " + stamp;
    const std::string element =
        children.empty() ? open + "/>\n" : open + ">\n" + children + "    </" + name + ">\n";
    return "<Message>\n  <" + service + ">\n" + element + "  </" + service + ">\n</Message>";
}

std::string ClientMessages::keyExchange(const std::string& status, const std::string& publicKey) {
    return command("GeneralServices", "KeyExchangeData",
                   "Status=\"" + status + "\" P=\"null\" G=\"null\" PublicKey=\"" + publicKey + "\"");
}

std::string ClientMessages::init(const std::string& loginSessionId, bool playForFun,
                                 const std::string& contentSessionId, bool restore) {
    // GameRestore is left out altogether when restore is false, while PlayForFun is written either
    // way.
    return command("GeneralServices", "Init",
                   "ContentSessionId=\"" + contentSessionId + "\" LoginSessionId=\"" + loginSessionId +
                       "\" ContentId=\"7\" ConfiguredContentId=\"70\" ContentGroupId=\"-1\" PlayForFun=\"" +
                       (playForFun ? "true" : "false") + "\"" + (restore ? " GameRestore=\"true\"" : ""));
}

std::string ClientMessages::getGameConfiguration() {
    return command("GeneralServices", "GetGameConfiguration", "",
                   "      <Parameter Type=\"String\" Value=\"base\"/>\n");
}

std::string ClientMessages::launchContent(int contentId) {
    return command("LobbyServices", "LaunchContent",
                   "ContentId=\"" + std::to_string(contentId) +
                       "\" ConfiguredContentId=\"70\" ContentGroupId=\"-1\" OnlyForFake=\"false\"");
}

std::string ClientMessages::getCurrentCredits() {
    return command("MoneyServices", "GetCurrentCredits", "");
}

std::string ClientMessages::cashIn(const std::string& amount) {
    return command("MoneyServices", "CashIn",
                   "Amount=\"" + amount + "\" Currency=\"EUR\" PaymentProvider=\"INTERNAL\"");
}

std::string ClientMessages::cashOut(const std::string& amount) {
    return command("MoneyServices", "CashOut", "Amount=\"" + amount + "\" Currency=\"EUR\"");
}

std::string ClientMessages::loginUser(const std::string& userName, const std::string& password) {
    return command("UserServices", "LoginUser",
                   "Username=\"" + userName + "\" Password=\"" + password + "\"");
}

std::string ClientMessages::primaryWager(const std::string& amount) {
    return command("GameServices", "PrimaryWager", "Currency=\"EUR\" Freespin=\"false\"",
                   "      <Parameter Type=\"String\" Value=\"test\" Name=\"MobileAppUser\"/>\n"
                   "      <Bet BetId=\"6F9619FF-8B86-D011-B42D-00C04FC964FF\" Amount=\"" +
                       amount + "\" Type=\"BET_PER_GAME\" Position=\"ALL\"/>\n");
}

std::string ClientMessages::primaryGameEnded(const std::string& gameId) {
    return command("GameServices", "PrimaryGameEnded", "GameId=\"" + gameId + "\"");
}

std::string ClientMessages::secondaryWager(const std::string& gameId, const std::string& secondaryGameId,
                                           const std::string& colour, const std::string& amount) {
    return command("GameServices", "SecondaryWager",
                   "Currency=\"EUR\" GameId=\"" + gameId + "\" BetAmount=\"" + amount +
                       "\" SecondaryGameId=\"" + secondaryGameId + "\"",
                   "      <Parameter Type=\"String\" Value=\"" + colour + "\" Name=\"gambleInput\"/>\n");
}

std::string ClientMessages::secondaryGameEnded(const std::string& gameId,
                                               const std::string& secondaryGameId) {
    return command("GameServices", "SecondaryGameEnded",
                   "GameId=\"" + gameId + "\" SecondaryGameId=\"" + secondaryGameId + "\"");
}

std::string ClientMessages::secondaryGameRejected(const std::string& gameId) {
    return command("GameServices", "SecondaryGameRejected", "GameId=\"" + gameId + "\"");
}

// An xml_document can't be copied, so the shared pointer is what lets a message be copied; the
// nodes stay valid while one copy lives.
ReceivedMessage::ReceivedMessage(const std::string& text) : document(std::make_shared<pugi::xml_document>()) {
    if (!document->load_string(text.c_str())) {
        throw std::runtime_error("received text is no XML: " + text);
    }
}

pugi::xml_node ReceivedMessage::command() const {
    // Steps from the root over the service element to the command, the nesting that
    // ClientMessages::command writes. By default pugixml drops whitespace between elements, and a
    // missing level gives a null node whose name and attributes read as empty strings.
    return document->document_element().first_child().first_child();
}

} // namespace devserver::test
