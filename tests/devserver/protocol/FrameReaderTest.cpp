#include "devserver/protocol/FrameReader.h"
#include "devserver/ClientSideSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using devserver::protocol::Frame;
using devserver::protocol::FrameError;
using devserver::protocol::FrameReader;
using devserver::test::ClientCodec;

namespace {

struct SplitCase {
    const char* name;
    std::vector<std::size_t> cuts; // sizes of the arrivals; the rest comes last
};

// Listings show a case by its name.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameReaderSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(FrameReaderSplitTest, YieldsTheSameFramesWhereverTheBytesAreCut) {
    const std::string stream =
        ClientCodec::frame("<Message>\xc3\xa9</Message>", 0) + ClientCodec::frame("abc", 1);
    FrameReader reader;
    std::vector<Frame> frames;
    std::size_t offset = 0;
    for (std::size_t cut : GetParam().cuts) {
        for (auto& frame : reader.feed(std::string_view(stream).substr(offset, cut))) {
            frames.push_back(frame);
        }
        offset += cut;
    }
    for (auto& frame : reader.feed(std::string_view(stream).substr(offset))) {
        frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].payload, "<Message>\xc3\xa9</Message>");
    EXPECT_FALSE(frames[0].compressed());
    EXPECT_EQ(frames[1].payload, "abc");
    EXPECT_TRUE(frames[1].compressed());
    EXPECT_EQ(reader.pendingBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cuts, FrameReaderSplitTest,
                         testing::Values(SplitCase{"AllAtOnce", {}}, SplitCase{"InsideFirstHeader", {3}},
                                         SplitCase{"HeaderThenPayloadPieces", {8, 4, 2}},
                                         SplitCase{"FirstFrameAndThreeBytesOfNext", {29, 3}},
                                         SplitCase{"ByteByByte", std::vector<std::size_t>(39, 1)}),
                         [](const auto& info) { return info.param.name; });

TEST(FrameReaderTest, RecognisesKeepAliveFrames) {
    FrameReader reader;
    auto frames = reader.feed(ClientCodec::frame(" ", 0));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].isKeepAlive());
    EXPECT_FALSE((Frame{1, " "}.isKeepAlive()));
}

TEST(FrameReaderTest, RefusesLengthsThatCannotBeRead) {
    for (const std::string& header : {ClientCodec::frame("", 0), std::string("\xff\xff\xff\xff\0\0\0\0", 8),
                                      std::string("\x7f\0\0\0\0\0\0\0", 8)}) {
        FrameReader reader(1024);
        EXPECT_THROW(reader.feed(header), FrameError);
        EXPECT_EQ(reader.pendingBytes(), 0u);
    }
}

TEST(FrameReaderTest, WritesTheDisconnectFrameAsNineBytes) {
    EXPECT_EQ(Frame::disconnect(), std::string("\0\0\0\1\0\0\0\0"
                                               "0",
                                               9));
}

} // namespace
