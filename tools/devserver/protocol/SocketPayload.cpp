/*
 * Joins the payload codec to frames. Compression comes before encryption, so a long text reaches
 * the cipher as plain ASCII Base64 and loses no characters to Latin-1; decode() undoes the steps
 * in reverse.
 */
#include "devserver/protocol/SocketPayload.h"

namespace devserver::protocol {

Frame SocketPayload::encode(const std::string& text, const SecretKey* key) {
    Frame frame;
    frame.payload = text;
    if (PayloadCodec::needsCompression(text)) {
        frame.payload = PayloadCodec::compress(text);
        frame.flags = Frame::COMPRESSION_FLAG;
    }
    if (key != nullptr) {
        frame.payload = PayloadCodec::encrypt(frame.payload, *key);
    }
    return frame;
}

std::string SocketPayload::decode(const Frame& frame, const SecretKey* key) {
    std::string text = frame.payload;
    // Base64 has no '<', so a payload that starts with one cannot be ciphertext.
    if (key != nullptr && !text.empty() && text.front() != '<') {
        text = PayloadCodec::decrypt(text, *key);
    }
    return frame.compressed() ? PayloadCodec::uncompress(text) : text;
}

} // namespace devserver::protocol
