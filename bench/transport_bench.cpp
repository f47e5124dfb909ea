// One keyed message through the socket transport's payload pipeline and back (compressed when
// long, encrypted, framed; the frame read, decrypted and inflated), next to the same steps
// written straight on zlib and OpenSSL's EVP calls, which yield the same bytes on the wire. The
// pipeline should stay within 1.3 times the bare calls at every size.
//
// Each benchmark alternates a batch of our messages with a batch of bare ones, so that a change
// in the machine's load falls on both, and reports the median of the batches' ratios.
//
// Pipeline also counts the `new` calls of one message through each side.
//
// FreshProcess measures the one message of a new process, where the streams, contexts, cipher
// look-ups and loggers are made on first use: the program starts itself once per message in a
// mode that times that first message and exits. Both sides pay the same process start and the
// same library start-up; timing inside the child keeps the process start, which is the larger
// part and says nothing about the pipeline, out of the ratio.

#include "AllocationCounter.h"

#include "comm/client/transport/PayloadCodec.h"
#include "comm/client/transport/socket/FrameReader.h"
#include "comm/client/transport/socket/SocketFrame.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using client::transport::PayloadCodec;
using client::transport::socket::FrameReader;
using client::transport::socket::SocketFrame;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t COMPRESSION_LIMIT = 1000;
constexpr std::int32_t COMPRESSION_FLAG = 1;
const PayloadCodec::Key KEY = std::vector<std::uint8_t>(16, 0x5c);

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

// The loggers on the path at the levels the release configuration gives them: none of their own,
// INFO from "global".
void releaseLogLevels() {
    logging::Logger::getLogger("global")->setLevel(&logging::Level::INFO);
}

// Our path, as the socket transport runs it: the send pipeline's encoding and frame, then the
// frame reader and the receiving side's decoding.
class OurPipeline {
public:
    std::vector<std::uint8_t> send(const std::string& text) {
        const auto encoded = PayloadCodec::encode(text, KEY, COMPRESSION_LIMIT);
        return SocketFrame::write(encoded.text, encoded.compressed ? COMPRESSION_FLAG : 0);
    }
    std::string receive(const std::vector<std::uint8_t>& frame) {
        _reader.append(frame);
        const auto read = _reader.next();
        return PayloadCodec::decode(read.frame->payload, KEY, (read.frame->flags & COMPRESSION_FLAG) != 0);
    }

private:
    FrameReader _reader;
};

// The same bytes made with the bare libraries as one would call them for many messages: one
// stream each way reset per message, the cipher fetched once and a context per direction.
class BarePipeline {
public:
    BarePipeline() {
        _cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
        for (EVP_CIPHER_CTX** context : {&_encrypt, &_decrypt}) {
            *context = EVP_CIPHER_CTX_new();
            EVP_CipherInit_ex2(*context, _cipher, nullptr, nullptr, context == &_encrypt, nullptr);
            EVP_CIPHER_CTX_set_padding(*context, 0);
        }
    }
    ~BarePipeline() {
        EVP_CIPHER_CTX_free(_encrypt);
        EVP_CIPHER_CTX_free(_decrypt);
        EVP_CIPHER_free(_cipher);
        if (_streams) {
            inflateEnd(&_inflater);
            deflateEnd(&_deflater);
        }
    }
    BarePipeline(const BarePipeline&) = delete;
    BarePipeline& operator=(const BarePipeline&) = delete;

    std::vector<std::uint8_t> send(const std::string& text) {
        const bool compress = text.size() > static_cast<std::size_t>(COMPRESSION_LIMIT);
        std::vector<std::uint8_t> plain = compress ? toBase64Bytes(deflated(text)) : bytesOf(text);
        plain.resize((plain.size() + 15) / 16 * 16, 0);
        cipher(_encrypt, plain);
        const std::vector<std::uint8_t> payload = toBase64Bytes(plain);
        std::vector<std::uint8_t> frame(SocketFrame::HEADER_SIZE + payload.size());
        writeInt32(frame.data(), static_cast<std::uint32_t>(payload.size()));
        writeInt32(frame.data() + 4, compress ? COMPRESSION_FLAG : 0);
        std::memcpy(frame.data() + SocketFrame::HEADER_SIZE, payload.data(), payload.size());
        return frame;
    }

    std::string receive(const std::vector<std::uint8_t>& frame) {
        const std::uint32_t length = readInt32(frame.data());
        const bool compressed = (readInt32(frame.data() + 4) & COMPRESSION_FLAG) != 0;
        std::vector<std::uint8_t> plain = fromBase64(frame.data() + SocketFrame::HEADER_SIZE, length);
        cipher(_decrypt, plain);
        while (!plain.empty() && plain.back() == 0) {
            plain.pop_back();
        }
        if (!compressed) {
            return std::string(plain.begin(), plain.end());
        }
        return inflated(fromBase64(plain.data(), plain.size()));
    }

private:
    static std::vector<std::uint8_t> bytesOf(const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    static void writeInt32(std::uint8_t* to, std::uint32_t value) {
        to[0] = static_cast<std::uint8_t>(value >> 24);
        to[1] = static_cast<std::uint8_t>(value >> 16);
        to[2] = static_cast<std::uint8_t>(value >> 8);
        to[3] = static_cast<std::uint8_t>(value);
    }
    static std::uint32_t readInt32(const std::uint8_t* from) {
        return std::uint32_t(from[0]) << 24 | std::uint32_t(from[1]) << 16 | std::uint32_t(from[2]) << 8 |
               from[3];
    }
    static std::vector<std::uint8_t> toBase64Bytes(const std::vector<std::uint8_t>& data) {
        // EVP_EncodeBlock ends its output with a NUL.
        std::vector<std::uint8_t> out((data.size() + 2) / 3 * 4 + 1);
        out.resize(static_cast<std::size_t>(
            EVP_EncodeBlock(out.data(), data.data(), static_cast<int>(data.size()))));
        return out;
    }
    static std::vector<std::uint8_t> fromBase64(const std::uint8_t* text, std::size_t size) {
        std::vector<std::uint8_t> out(size / 4 * 3);
        int written = EVP_DecodeBlock(out.data(), text, static_cast<int>(size));
        // EVP_DecodeBlock counts the padding as bytes.
        for (std::size_t i = size; i > 0 && text[i - 1] == '='; --i) {
            --written;
        }
        out.resize(static_cast<std::size_t>(std::max(written, 0)));
        return out;
    }
    void cipher(EVP_CIPHER_CTX* context, std::vector<std::uint8_t>& blocks) {
        static const std::uint8_t zeroIv[16] = {};
        int written = 0;
        int finalWritten = 0;
        EVP_CipherInit_ex2(context, nullptr, KEY->data(), zeroIv, -1, nullptr);
        EVP_CipherUpdate(context, blocks.data(), &written, blocks.data(), static_cast<int>(blocks.size()));
        EVP_CipherFinal_ex(context, blocks.data() + written, &finalWritten);
    }
    std::vector<std::uint8_t> deflated(const std::string& text) {
        startStreams();
        deflateReset(&_deflater);
        std::vector<std::uint8_t> out(deflateBound(&_deflater, text.size()));
        _deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        _deflater.avail_in = static_cast<uInt>(text.size());
        _deflater.next_out = out.data();
        _deflater.avail_out = static_cast<uInt>(out.size());
        deflate(&_deflater, Z_FINISH);
        out.resize(_deflater.total_out);
        return out;
    }
    std::string inflated(const std::vector<std::uint8_t>& stream) {
        startStreams();
        inflateReset(&_inflater);
        std::string out(std::max<std::size_t>(256, stream.size() * 4), '\0');
        _inflater.next_in = const_cast<Bytef*>(stream.data());
        _inflater.avail_in = static_cast<uInt>(stream.size());
        int status = Z_OK;
        while (status == Z_OK) {
            if (_inflater.total_out == out.size()) {
                out.resize(out.size() * 2);
            }
            _inflater.next_out = reinterpret_cast<Bytef*>(out.data()) + _inflater.total_out;
            _inflater.avail_out = static_cast<uInt>(out.size() - _inflater.total_out);
            status = inflate(&_inflater, Z_NO_FLUSH);
        }
        out.resize(_inflater.total_out);
        return out;
    }

    // Made at the first long message, as ours are, so that a process that only sends short ones
    // never pays for them.
    void startStreams() {
        if (!_streams) {
            deflateInit(&_deflater, Z_DEFAULT_COMPRESSION);
            inflateInit(&_inflater);
            _streams = true;
        }
    }

    bool _streams = false;
    z_stream _deflater{};
    z_stream _inflater{};
    EVP_CIPHER* _cipher = nullptr;
    EVP_CIPHER_CTX* _encrypt = nullptr;
    EVP_CIPHER_CTX* _decrypt = nullptr;
};

// The comparison is only fair while both make the same frame and read the same text back.
void requireSameBytes(OurPipeline& ours, BarePipeline& bare, const std::string& text) {
    const auto ourFrame = ours.send(text);
    const auto bareFrame = bare.send(text);
    if (ourFrame != bareFrame || ours.receive(ourFrame) != text || bare.receive(bareFrame) != text) {
        std::fprintf(stderr, "the bare pipeline no longer makes our bytes for %zu bytes of text\n",
                     text.size());
        std::abort();
    }
}

template <typename Pipeline> double secondsFor(Pipeline& pipeline, const std::string& text, int messages) {
    const auto start = Clock::now();
    for (int i = 0; i < messages; ++i) {
        benchmark::DoNotOptimize(pipeline.receive(pipeline.send(text)));
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / messages;
}

template <typename Pipeline> double allocationsFor(Pipeline& pipeline, const std::string& text) {
    const std::size_t before = bench::allocationCount();
    benchmark::DoNotOptimize(pipeline.receive(pipeline.send(text)));
    return static_cast<double>(bench::allocationCount() - before);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void reportRatio(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& bare) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        ratios.push_back(ours[i] / bare[i]);
    }
    state.counters["ours_us"] = median(ours) * 1e6;
    state.counters["bare_us"] = median(bare) * 1e6;
    state.counters["ratio"] = median(ratios);
}

void Pipeline(benchmark::State& state) {
    releaseLogLevels();
    const std::string text = messageOf(static_cast<std::size_t>(state.range(0)));
    OurPipeline ours;
    BarePipeline bare;
    requireSameBytes(ours, bare, text);
    state.counters["ours_new"] = allocationsFor(ours, text);
    state.counters["bare_new"] = allocationsFor(bare, text);
    const int batch = std::max(1, 64 * 1024 / static_cast<int>(text.size()));
    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        ourTimes.push_back(secondsFor(ours, text, batch));
        bareTimes.push_back(secondsFor(bare, text, batch));
    }
    reportRatio(state, ourTimes, bareTimes);
}

// The child's side of FreshProcess: one message, timed from before anything of either pipeline
// exists; prints the seconds.
int oneMessage(const std::string& side, std::size_t size) {
    releaseLogLevels();
    const std::string text = messageOf(size);
    const auto start = Clock::now();
    std::string received;
    if (side == "ours") {
        OurPipeline pipeline;
        received = pipeline.receive(pipeline.send(text));
    } else {
        BarePipeline pipeline;
        received = pipeline.receive(pipeline.send(text));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (received != text) {
        return 1;
    }
    std::printf("%.9f\n", seconds);
    return 0;
}

double freshProcessSeconds(const char* side, std::size_t size) {
    int out[2];
    if (pipe(out) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string sizeText = std::to_string(size);
    char self[] = "/proc/self/exe";
    char mode[] = "--one-message";
    std::vector<char> sideText(side, side + std::strlen(side) + 1);
    std::vector<char> sizeArgument(sizeText.begin(), sizeText.end());
    sizeArgument.push_back('\0');
    char* argv[] = {self, mode, sideText.data(), sizeArgument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, argv, environ) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char answer[64] = {};
    const ssize_t read = ::read(out[0], answer, sizeof answer - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (read <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the one-message child for %s failed\n", side);
        std::abort();
    }
    return std::strtod(answer, nullptr);
}

void FreshProcess(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        // Alternating who goes first keeps what one child leaves in the caches from favouring a side.
        const bool oursFirst = ourTimes.size() % 2 == 0;
        const double first = freshProcessSeconds(oursFirst ? "ours" : "bare", size);
        const double second = freshProcessSeconds(oursFirst ? "bare" : "ours", size);
        ourTimes.push_back(oursFirst ? first : second);
        bareTimes.push_back(oursFirst ? second : first);
    }
    reportRatio(state, ourTimes, bareTimes);
}

constexpr std::int64_t SIZES[] = {100, 2 * 1024, 1024 * 1024};

void sizes(benchmark::internal::Benchmark* benchmark) {
    for (std::int64_t size : SIZES) {
        benchmark->Arg(size);
    }
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Pipeline)->Apply(sizes);
BENCHMARK(FreshProcess)->Apply(sizes)->Iterations(60);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--one-message") == 0) {
        return oneMessage(argv[2], std::strtoull(argv[3], nullptr, 10));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
