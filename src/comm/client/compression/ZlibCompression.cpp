/*
 * Chains two codecs: compress deflates and then encodes as Base64, so the binary stream can travel
 * as text, and uncompress undoes both in reverse order.
 */
#include "comm/client/compression/ZlibCompression.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Bytes.h"
#include "platform/codec/Zlib.h"

namespace client::compression {

using platform::codec::Base64;
using platform::codec::Zlib;

std::string ZlibCompression::compress(const std::string& input) {
    return Base64::encode(Zlib::deflate(platform::codec::viewOf(input)));
}

std::string ZlibCompression::uncompress(const std::string& input) {
    return Zlib::inflateText(Base64::decode(input));
}

} // namespace client::compression
