/*
 * Tests Zlib on its own and against the one-shot zlib calls in BareCodecsSupport.h. The first
 * tests cover the format, the errors for broken input and the limit on inflated size. The last one
 * sends messages of very different sizes through the codec in turn, with failures in between, to
 * show that no state of one message leaks into the next.
 */
#include "platform/codec/Zlib.h"
#include "platform/codec/BareCodecsSupport.h"
#include "platform/codec/CodecError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::codec {
namespace {

using ::testing::HasSubstr;

Bytes message() {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        // The repeated markup compresses well, which the size check relies on, and the two-byte
        // letter puts bytes above 0x7F into the data.
        text += "<Parameter Type=\"String\" Value=\"h\xC3\xA9llo " + std::to_string(i) + "\"/>\n";
    }
    return toBytes(text);
}

TEST(Zlib, WritesTheZlibFormatAndInflatesItBack) {
    auto data = message();
    auto stream = Zlib::deflate(data);
    // Two header bytes and four checksum bytes are the least a zlib stream has, and the assertion
    // guards the indexing below.
    ASSERT_GE(stream.size(), 6u);
    EXPECT_EQ(stream[0] & 0x0F, 8) << "deflate method in the zlib header";
    // The first two bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876,
    // or 31 * 996.
    EXPECT_EQ((stream[0] << 8 | stream[1]) % 31, 0) << "header check bits";
    EXPECT_LT(stream.size(), data.size() / 4);
    EXPECT_EQ(Zlib::inflate(stream), data);
    EXPECT_EQ(Zlib::inflate(Zlib::deflate(Bytes{})), Bytes{});
}

TEST(Zlib, InflatesAKnownStream) {
    // "hello" compressed by another zlib writer.
    Bytes stream{0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    EXPECT_EQ(toText(Zlib::inflate(stream)), "hello");
}

TEST(Zlib, RefusesBrokenStreams) {
    auto stream = Zlib::deflate(message());
    // Five bytes take away the four-byte checksum and the last byte of the compressed data.
    auto cut = Bytes(stream.begin(), stream.end() - 5);
    auto corrupt = stream;
    corrupt[stream.size() / 2] ^= 0xFF;
    auto badChecksum = stream;
    // The data itself still inflates here; the last byte belongs to the checksum, so just the
    // final comparison can fail.
    badChecksum.back() ^= 0x01;
    auto trailing = stream;
    trailing.push_back(0);
    struct Case {
        const char* name;
        Bytes stream;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "cut short"},
        {"cut short", cut, "cut short"},
        {"corrupt data", corrupt, "corrupt"},
        {"wrong checksum", badChecksum, "corrupt"},
        {"raw deflate without header", Bytes(stream.begin() + 2, stream.end()), "corrupt"},
        {"bytes after the end", trailing, "follow the end"},
    };
    for (const auto& c : cases) {
        try {
            Zlib::inflate(c.stream);
            ADD_FAILURE() << c.name << ": inflated";
        } catch (const CodecError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

TEST(Zlib, StopsPastSixteenMebibytesOfOutput) {
    auto exactly = Zlib::deflate(Bytes(Zlib::MAX_INFLATED_SIZE, 0));
    EXPECT_EQ(Zlib::inflate(exactly).size(), Zlib::MAX_INFLATED_SIZE);
    auto bomb = Zlib::deflate(Bytes(Zlib::MAX_INFLATED_SIZE + 1, 0));
    // The stream stays under 20000 bytes while its output passes 16 MiB, so the limit has to apply
    // to the output and not to the input.
    EXPECT_LT(bomb.size(), 20000u);
    EXPECT_THROW(Zlib::inflate(bomb), CodecError);
    EXPECT_THROW(Zlib::inflate(Zlib::deflate(Bytes(11, 'x')), 10), CodecError);
    // The limit is inclusive: 10 bytes pass a limit of 10, and 11 do not.
    EXPECT_EQ(Zlib::inflate(Zlib::deflate(Bytes(10, 'x')), 10).size(), 10u);
}

// Messages of every size class, from nothing to megabytes, compressible and not.
std::vector<std::pair<const char*, Bytes>> messagesOfEverySize() {
    const Bytes text = message();
    auto repeated = [&](std::size_t size) {
        Bytes out;
        // Whole copies are added until the size is reached or passed, and the resize below cuts
        // the excess.
        while (out.size() < size) {
            out.insert(out.end(), text.begin(), text.end());
        }
        out.resize(size);
        return out;
    };
    Bytes noise(200 * 1024);
    // A fixed start value makes the noise the same in each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (auto& byte : noise) {
        state = state * 1103515245 + 12345;
        // The top byte is taken because the low bits of such a generator repeat after short
        // cycles.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return {{"empty", {}},
            {"one byte", {'x'}},
            {"100 bytes", repeated(100)},
            {"2 KB", repeated(2048)},
            {"just past 64 KB", repeated(64 * 1024 + 1)},
            {"1 MB", repeated(1024 * 1024)},
            {"200 KB that do not compress", noise},
            {"4 MB of zeros, a thousand times their stream", Bytes(4 * 1024 * 1024, 0)}};
}

TEST(Zlib, KeptStreamsMakeTheBytesOfAFreshStreamMessageAfterMessage) {
    const auto messages = messagesOfEverySize();
    // From the second round on, the empty message follows the 4 MB one, so leftovers of a large
    // message would show in the smallest.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [name, data] : messages) {
            const Bytes stream = Zlib::deflate(data);
            // Equal bytes also require the same compression settings as the reference, not just a
            // stream that inflates to the same data.
            EXPECT_EQ(stream, bare::deflate(data)) << name << ", round " << round;
            EXPECT_EQ(Zlib::inflate(stream), data) << name << ", round " << round;
            EXPECT_EQ(Zlib::inflateText(stream), toText(data)) << name << ", round " << round;
            EXPECT_EQ(Zlib::inflate(bare::deflate(data)), data) << name << ", round " << round;
            // Each failure stops the kept stream in the middle of a message; the next message
            // must not see any of it.
            EXPECT_THROW(Zlib::inflate(ByteView(stream).first(stream.size() / 2)), CodecError) << name;
            auto corrupt = stream;
            corrupt[corrupt.size() / 2] ^= 0x55;
            // Byte 2 is the first one after the header, so the damage already reaches the start of
            // the compressed data.
            corrupt[2] ^= 0xFF;
            EXPECT_THROW(Zlib::inflate(corrupt), CodecError) << name;
            // For an empty message size() - 1 would wrap around to a huge limit, and the call
            // would not throw.
            if (!data.empty()) {
                EXPECT_THROW(Zlib::inflate(stream, data.size() - 1), CodecError) << name;
            }
        }
    }
}

} // namespace
} // namespace platform::codec
