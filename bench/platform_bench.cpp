// Speed of the platform pieces that every message passes through: the XML reader and writer,
// zlib, Base64 and AES, on a message of the size the game server typically sends (about 2 KB).

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "platform/crypto/AesCbc.h"
#include "platform/xml/Node.h"
#include "platform/xml/XmlParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using platform::codec::Bytes;

// Parameter lines are added until the text reaches 1900 bytes. Each is about 78 bytes and the size
// is checked before one is added, so the loop overshoots by less than one line. The closing part
// adds 98 more, which puts the message between roughly 2000 and 2080 bytes.
std::string typicalMessage() {
    std::string text =
        "<Message Guid=\"5f0c1e2a-93d4-4b7e-a1c2-0d9e8f7a6b5c\">\n  <GameServices>\n"
        "    <SetGameConfiguration CommandId=\"7\" CommandType=\"Response\" CommandRetry=\"0\">\n"
        "      <BetLimits MinBet=\"0.1\" MaxBet=\"100\" Currency=\"EUR\"/>\n";
    for (int i = 0; text.size() < 1900; ++i) {
        text += "      <Parameter Type=\"String\" Name=\"Reel" + std::to_string(i) +
                "\" Value=\"4|7|1|0|3|6|2|5|8|4|7|1\"/>\n";
    }
    text += "      <Denomination>100000</Denomination>\n    </SetGameConfiguration>\n  </GameServices>\n"
            "</Message>";
    return text;
}

const std::string& message() {
    // Built on the first call and kept, because XmlParse calls message() inside its timed loop and
    // should not pay for building the text there.
    static const std::string text = typicalMessage();
    return text;
}

Bytes messageBytes() {
    return platform::codec::toBytes(message());
}

// Whole AES blocks of the message, as the payload cipher pads it.
Bytes messageBlocks() {
    auto bytes = messageBytes();
    // Rounds up to the next multiple of 16 and fills with zeros: 2001 bytes give 2016 / 16 = 126
    // blocks, so 2016 bytes, while 2000 bytes stay as they are. An already aligned message gains
    // no extra block.
    bytes.resize((bytes.size() + 15) / 16 * 16, 0);
    return bytes;
}

void XmlParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::xml::XmlParser::parse(message()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message().size()));
}
BENCHMARK(XmlParse);

void XmlWrite(benchmark::State& state) {
    // Parsed once before the loop, so only the writing is timed.
    auto root = platform::xml::XmlParser::parse(message());
    for (auto _ : state) {
        benchmark::DoNotOptimize(root.toXmlString());
    }
}
BENCHMARK(XmlWrite);

void ZlibDeflate(benchmark::State& state) {
    auto bytes = messageBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::codec::Zlib::deflate(bytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ZlibDeflate);

void ZlibInflate(benchmark::State& state) {
    auto bytes = messageBytes();
    auto stream = platform::codec::Zlib::deflate(bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::codec::Zlib::inflate(stream));
    }
    // The rate counts the inflated bytes, not the shorter compressed stream, so it can be compared
    // directly with ZlibDeflate.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ZlibInflate);

void Base64RoundTrip(benchmark::State& state) {
    auto bytes = messageBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::codec::Base64::decode(platform::codec::Base64::encode(bytes)));
    }
    // One pass encodes and decodes, yet the bytes are counted once: the rate is that of the whole
    // round trip.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(Base64RoundTrip);

void AesCbcEncrypt(benchmark::State& state) {
    // The benchmark argument is the key length in bytes: 16 selects AES-128 and 32 selects
    // AES-256.
    Bytes key(static_cast<std::size_t>(state.range(0)), 0x5a);
    Bytes iv(platform::crypto::AesCbc::BLOCK_SIZE, 0);
    auto blocks = messageBlocks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::crypto::AesCbc::encrypt(key, iv, blocks));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blocks.size()));
}
BENCHMARK(AesCbcEncrypt)->Arg(16)->Arg(32);

void AesCbcDecrypt(benchmark::State& state) {
    Bytes key(16, 0x5a);
    Bytes iv(platform::crypto::AesCbc::BLOCK_SIZE, 0);
    // Encrypted with the same key and iv that the loop decrypts with. This happens outside the
    // loop, so the rate covers decryption alone.
    auto encrypted = platform::crypto::AesCbc::encrypt(key, iv, messageBlocks());
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::crypto::AesCbc::decrypt(key, iv, encrypted));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encrypted.size()));
}
BENCHMARK(AesCbcDecrypt);

} // namespace
