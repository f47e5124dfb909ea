#include "platform/codec/Zlib.h"

#include "platform/codec/CodecError.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace platform::codec {

namespace {

// The first guess at the inflated size, as a multiple of the stream's; the buffer doubles from
// there, so that a short message never pays for a large buffer and a long one for many steps.
constexpr std::size_t EXPANSION_GUESS = 4;
constexpr std::size_t MIN_INFLATE_ROOM = 256;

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

// A stream of one direction, set up at its first use on a thread and ended with the thread.
class KeptStream {
public:
    explicit KeptStream(bool compressing) : _compressing(compressing) {
        const int status = compressing ? deflateInit(&_stream, Z_DEFAULT_COMPRESSION) : inflateInit(&_stream);
        if (status != Z_OK) {
            throwCannotStart();
        }
    }
    ~KeptStream() { _compressing ? deflateEnd(&_stream) : inflateEnd(&_stream); }
    KeptStream(const KeptStream&) = delete;
    KeptStream& operator=(const KeptStream&) = delete;

    // Reset before the message rather than after it, so that whatever an earlier failure left in
    // the stream is gone.
    z_stream& fresh() {
        if ((_compressing ? deflateReset(&_stream) : inflateReset(&_stream)) != Z_OK) {
            throwCannotStart();
        }
        return _stream;
    }

private:
    [[noreturn]] void throwCannotStart() const {
        throw CodecError(_compressing ? "zlib: cannot start compressing" : "zlib: cannot start inflating");
    }

    const bool _compressing;
    z_stream _stream{};
};

z_stream& deflateStream() {
    thread_local KeptStream stream(true);
    return stream.fresh();
}

z_stream& inflateStream() {
    thread_local KeptStream stream(false);
    return stream.fresh();
}

void throwTooLarge(std::size_t maxSize) {
    throw CodecError("zlib: inflated data exceeds " + std::to_string(maxSize) + " bytes");
}

// Into bytes or straight into a text, which spares a long message one more copy.
template <typename Out> Out inflateInto(ByteView data, std::size_t maxSize) {
    z_stream& stream = inflateStream();
    setInput(stream, data);
    // One byte beyond the limit is enough to know that the limit was passed.
    const std::size_t ceiling = maxSize + 1;
    const std::size_t guess = std::max(MIN_INFLATE_ROOM, data.size() * EXPANSION_GUESS);
    Out out(std::min(ceiling, guess), 0);
    std::size_t produced = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (produced == out.size()) {
            if (out.size() == ceiling) {
                throwTooLarge(maxSize);
            }
            out.resize(std::min(ceiling, out.size() * 2));
        }
        const std::size_t room =
            std::min<std::size_t>(out.size() - produced, std::numeric_limits<uInt>::max());
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + produced;
        stream.avail_out = static_cast<uInt>(room);
        status = ::inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) {
            throw CodecError("zlib: corrupt stream: " + zlibMessage(stream, status));
        }
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            throw CodecError("zlib: stream is cut short");
        }
    }
    if (produced > maxSize) {
        throwTooLarge(maxSize);
    }
    if (stream.avail_in != 0) {
        throw CodecError("zlib: " + std::to_string(stream.avail_in) + " bytes follow the end of the stream");
    }
    out.resize(produced);
    return out;
}

} // namespace

Bytes Zlib::deflate(ByteView data) {
    z_stream& stream = deflateStream();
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

Bytes Zlib::inflate(ByteView stream, std::size_t maxSize) {
    return inflateInto<Bytes>(stream, maxSize);
}

std::string Zlib::inflateText(ByteView stream, std::size_t maxSize) {
    return inflateInto<std::string>(stream, maxSize);
}

} // namespace platform::codec
