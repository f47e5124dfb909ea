#include "platform/codec/Zlib.h"

#include "platform/codec/CodecError.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace platform::codec {

namespace {

constexpr std::size_t CHUNK = 64 * 1024;

std::string zlibMessage(const z_stream& stream, int status) {
    return stream.msg ? stream.msg : "status " + std::to_string(status);
}

void setInput(z_stream& stream, ByteView data) {
    if (data.size() > std::numeric_limits<uInt>::max()) {
        throw CodecError("zlib: input of " + std::to_string(data.size()) + " bytes is too large");
    }
    // zlib's interface is not const-correct; it never writes to its input.
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
}

} // namespace

Bytes Zlib::deflate(ByteView data) {
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw CodecError("zlib: cannot start compressing");
    }
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, deflateEnd);
    setInput(stream, data);
    Bytes out(deflateBound(&stream, stream.avail_in));
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = ::deflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END) {
        throw CodecError("zlib: compressing failed: " + zlibMessage(stream, status));
    }
    out.resize(stream.total_out);
    return out;
}

Bytes Zlib::inflate(ByteView data, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw CodecError("zlib: cannot start inflating");
    }
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    setInput(stream, data);
    Bytes out;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        std::size_t produced = out.size();
        if (produced > maxSize) {
            throw CodecError("zlib: inflated data exceeds " + std::to_string(maxSize) + " bytes");
        }
        // One byte beyond the limit is enough to know that the limit was passed.
        std::size_t room = std::min(CHUNK, maxSize + 1 - produced);
        out.resize(produced + room);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        status = ::inflate(&stream, Z_NO_FLUSH);
        out.resize(produced + room - stream.avail_out);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) {
            throw CodecError("zlib: corrupt stream: " + zlibMessage(stream, status));
        }
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            throw CodecError("zlib: stream is cut short");
        }
    }
    if (out.size() > maxSize) {
        throw CodecError("zlib: inflated data exceeds " + std::to_string(maxSize) + " bytes");
    }
    if (stream.avail_in != 0) {
        throw CodecError("zlib: " + std::to_string(stream.avail_in) + " bytes follow the end of the stream");
    }
    return out;
}

} // namespace platform::codec
