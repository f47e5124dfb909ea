// One message through the socket transport's whole payload pipeline and back (compress when
// long, encrypt, frame; read the frame, decrypt, inflate), next to the same steps as bare zlib,
// Base64 and AES calls. The pipeline should stay within 1.5 times the bare calls.

#include "client/transport/PayloadCodec.h"
#include "client/transport/socket/FrameReader.h"
#include "client/transport/socket/SocketFrame.h"
#include "logging/Logger.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "platform/crypto/AesCbc.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using client::transport::PayloadCodec;
using client::transport::socket::FrameReader;
using client::transport::socket::SocketFrame;
using platform::codec::Base64;
using platform::codec::Bytes;
using platform::codec::Zlib;
using platform::crypto::AesCbc;

constexpr std::int32_t COMPRESSION_LIMIT = 1000;
const Bytes KEY(16, 0x5c);
const std::array<std::uint8_t, 16> ZERO_IV{};

std::string messageOf(std::size_t size) {
    std::string text =
        "<Message>\n  <GameServices>\n    <PrimaryWagerResponse CommandId=\"12\" CommandType=\"Response\">\n";
    for (int i = 0; text.size() + 60 < size; ++i) {
        text += "      <Parameter Type=\"String\" Name=\"Reel" + std::to_string(i) +
                "\" Value=\"4|7|1|0|3|6\"/>\n";
    }
    text += "    </PrimaryWagerResponse>\n  </GameServices>\n</Message>";
    text.resize(size, ' ');
    return text;
}

class QuietLogs {
public:
    QuietLogs() { logging::Logger::enabled(false); }
};

void Pipeline(benchmark::State& state) {
    static QuietLogs quiet;
    const std::string text = messageOf(static_cast<std::size_t>(state.range(0)));
    FrameReader reader;
    for (auto _ : state) {
        const auto encoded = PayloadCodec::encode(text, KEY, COMPRESSION_LIMIT);
        const Bytes frame = SocketFrame::write(encoded.text, encoded.compressed ? 1 : 0);
        reader.append(frame);
        const auto read = reader.next();
        benchmark::DoNotOptimize(
            PayloadCodec::decode(read.frame->payload, KEY, (read.frame->flags & 1) != 0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The same work without the pipeline: the codecs called directly on the bytes.
void BareCalls(benchmark::State& state) {
    const std::string text = messageOf(static_cast<std::size_t>(state.range(0)));
    const bool compress = text.size() > static_cast<std::size_t>(COMPRESSION_LIMIT);
    for (auto _ : state) {
        std::string payload = text;
        if (compress) {
            payload = Base64::encode(Zlib::deflate(platform::codec::toBytes(payload)));
        }
        Bytes blocks = platform::codec::toBytes(payload);
        blocks.resize((blocks.size() + 15) / 16 * 16, 0);
        const std::string sent = Base64::encode(AesCbc::encrypt(KEY, ZERO_IV, blocks));

        Bytes plain = AesCbc::decrypt(KEY, ZERO_IV, Base64::decode(sent));
        while (!plain.empty() && plain.back() == 0) {
            plain.pop_back();
        }
        std::string received = platform::codec::toText(plain);
        if (compress) {
            received = platform::codec::toText(Zlib::inflate(Base64::decode(received)));
        }
        benchmark::DoNotOptimize(received);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(Pipeline)->Arg(600)->Arg(20 * 1024);
BENCHMARK(BareCalls)->Arg(600)->Arg(20 * 1024);

} // namespace
