/*
 * Checks how frames are written to bytes and cut back out of a stream that arrives in arbitrary
 * pieces. readAll drives the reader as a connection would, appending one arrival and draining it
 * before the next. The first test pins the exact bytes SocketFrame::write produces, and the others
 * build their streams with it. A reader keeps unfinished bytes between readAll calls, which the
 * split, hold and reset tests depend on.
 */
#include "comm/client/transport/socket/FrameReader.h"
#include "comm/client/transport/socket/SocketFrame.h"

#include <gtest/gtest.h>

using client::transport::socket::FrameReader;
using client::transport::socket::SocketFrame;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Read {
    std::vector<std::pair<std::int32_t, std::string>> frames;
    bool badLength = false;
};

// Feeds the arrivals one by one and collects every frame the reader gives.
Read readAll(FrameReader& reader, const std::vector<Bytes>& arrivals) {
    Read read;
    for (const auto& arrival : arrivals) {
        reader.append(arrival);
        // One arrival may complete several frames or none, so it is drained until the reader asks
        // for more.
        for (auto result = reader.next(); result.status != FrameReader::Status::NeedMore;
             result = reader.next()) {
            // A bad length ends the collecting: later arrivals are not appended, but frames read
            // before it are kept.
            if (result.status == FrameReader::Status::BadLength) {
                read.badLength = true;
                return read;
            }
            read.frames.emplace_back(result.frame->flags, result.frame->payload);
        }
    }
    return read;
}

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes header(std::int32_t length, std::int32_t flags) {
    // An empty payload leaves just the eight header bytes, whose length field can then announce a
    // size that no payload backs.
    Bytes bytes = SocketFrame::write("", flags);
    // Shifting an unsigned copy gives plain big-endian bytes for negative lengths too: -1 becomes
    // FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(length);
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
    }
    return bytes;
}

const std::string FIRST = "<Message>ä</Message>";
const std::string SECOND = "eJzLSM3JyQcABiwCFQ==";

} // namespace

TEST(FrameReader, WritesTheLengthAsUtf8ByteCountAndTheFlagWordBigEndian) {
    EXPECT_EQ((Bytes{0, 0, 0, 3, 0, 0, 0, 1, 0xC3, 0xA4, 'x'}), SocketFrame::write("äx", 1));
    EXPECT_EQ((Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0x20}), SocketFrame::write(SocketFrame::KEEP_ALIVE_PAYLOAD, 0));
}

TEST(FrameReader, ReadsTwoFramesSplitAtEveryBytePosition) {
    const Bytes stream = concat(SocketFrame::write(FIRST, 0), SocketFrame::write(SECOND, 1));
    const std::vector<std::pair<std::int32_t, std::string>> expected = {{0, FIRST}, {1, SECOND}};
    // Both ends are included, so cut 0 gives an empty first arrival. FIRST has 21 bytes and its
    // frame 29, so cut 29 falls exactly between the two frames.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        const Bytes head(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut));
        const Bytes tail(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end());
        EXPECT_EQ(expected, readAll(reader, {head, tail}).frames) << "cut at byte " << cut;
    }
}

TEST(FrameReader, AFrameAcrossThreeArrivalsComesOutOnceAfterTheLast) {
    const Bytes frame = SocketFrame::write(FIRST, 0);
    FrameReader reader;
    const Bytes a(frame.begin(), frame.begin() + 5);      // inside the header
    const Bytes b(frame.begin() + 5, frame.begin() + 12); // inside the payload
    const Bytes c(frame.begin() + 12, frame.end());
    EXPECT_TRUE(readAll(reader, {a}).frames.empty());
    EXPECT_TRUE(readAll(reader, {b}).frames.empty());
    EXPECT_EQ(1u, readAll(reader, {c}).frames.size());
}

TEST(FrameReader, HoldsTheStartOfTheNextFrameUntilItsRestArrives) {
    const Bytes second = SocketFrame::write(SECOND, 1);
    FrameReader reader;
    const auto first =
        readAll(reader, {concat(SocketFrame::write(FIRST, 0), Bytes(second.begin(), second.begin() + 3))});
    ASSERT_EQ(1u, first.frames.size());
    EXPECT_EQ(FIRST, first.frames[0].second);
    const auto rest = readAll(reader, {Bytes(second.begin() + 3, second.end())});
    ASSERT_EQ(1u, rest.frames.size());
    EXPECT_EQ(SECOND, rest.frames[0].second);
}

TEST(FrameReader, ALengthThatCannotBeAFrameStopsTheStream) {
    for (std::int32_t length : {0, -1, SocketFrame::MAX_PAYLOAD_LENGTH + 1}) {
        FrameReader reader;
        // A valid frame follows the bad header, so an empty result shows that the reader does not
        // search for the next frame start.
        const auto read = readAll(reader, {concat(header(length, 0), SocketFrame::write(FIRST, 0))});
        EXPECT_TRUE(read.badLength) << length;
        EXPECT_TRUE(read.frames.empty()) << length;
    }
    FrameReader reader;
    EXPECT_FALSE(readAll(reader, {header(SocketFrame::MAX_PAYLOAD_LENGTH, 0)}).badLength);
}

TEST(FrameReader, ResetForgetsTheIncompleteFrame) {
    const Bytes frame = SocketFrame::write(FIRST, 0);
    FrameReader reader;
    // Ten bytes are the header and two payload bytes. Without the reset, the full frame below
    // would be read as the missing 19 payload bytes.
    readAll(reader, {Bytes(frame.begin(), frame.begin() + 10)});
    reader.reset();
    const auto read = readAll(reader, {frame});
    ASSERT_EQ(1u, read.frames.size());
    EXPECT_EQ(FIRST, read.frames[0].second);
}

TEST(FrameReader, MemoryGrowsWithThePayloadThatArrivesNotWithTheAnnouncedLength) {
    FrameReader reader;
    const Bytes announced = concat(header(SocketFrame::MAX_PAYLOAD_LENGTH, 0), Bytes(10, 'x'));
    EXPECT_TRUE(readAll(reader, {announced}).frames.empty());
    EXPECT_LT(reader.heldCapacity(), 64u * 1024) << "a header alone must not cost 16 MiB";

    // The payload still comes out whole once it has arrived, in as many pieces as it takes.
    const Bytes piece(1024 * 1024, 'y');
    std::size_t arrived = 10;
    Read read;
    while (arrived < static_cast<std::size_t>(SocketFrame::MAX_PAYLOAD_LENGTH)) {
        read = readAll(reader, {piece});
        arrived += piece.size();
        // The last piece is left out because it completes the frame. It also brings surplus 'y'
        // bytes, which read as a length beyond the limit, so readAll returns there with the
        // finished frame already collected.
        if (arrived < static_cast<std::size_t>(SocketFrame::MAX_PAYLOAD_LENGTH)) {
            // The bound follows what has arrived: about 4 MiB after the first piece, so doubling a
            // buffer passes while reserving the announced size fails.
            EXPECT_LT(reader.heldCapacity(), 4 * arrived) << arrived;
        }
    }
    ASSERT_EQ(1u, read.frames.size());
    EXPECT_EQ(static_cast<std::size_t>(SocketFrame::MAX_PAYLOAD_LENGTH), read.frames[0].second.size());
}
