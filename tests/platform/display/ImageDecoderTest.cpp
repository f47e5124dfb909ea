#include "platform/display/ImageDecoder.h"
#include "ScratchPath.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace platform::display;

namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 4 × 2 JPEG of one colour, made with the same library that reads it.
std::vector<std::uint8_t> jpeg(std::uint32_t rgb) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 2);
    gdk_pixbuf_fill(pixbuf, (rgb << 8) | 0xFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "100", nullptr);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

} // namespace

TEST(ImageDecoderTest, DecodesPngWithAlphaAndJpeg) {
    BitmapData original(3, 2, true, 0);
    original.setPixel32(1, 0, 0x80FF0000);
    original.setPixel32(2, 1, 0xFF00FF00);
    const std::string path = platform::display::testing::scratchPath("decoder.png");
    ASSERT_TRUE(original.writePng(path));
    std::string error;
    const auto png = ImageDecoder::decode(readFile(path), error);
    std::remove(path.c_str());
    ASSERT_NE(png, nullptr) << error;
    EXPECT_EQ(png->width(), 3);
    EXPECT_EQ(png->getPixel32(1, 0) >> 24, 0x80u);
    EXPECT_EQ(png->getPixel32(2, 1), 0xFF00FF00u);
    EXPECT_EQ(png->getPixel32(0, 0), 0u);

    const auto photo = ImageDecoder::decode(jpeg(0x3366CC), error);
    ASSERT_NE(photo, nullptr) << error;
    EXPECT_EQ(photo->width(), 4);
    const std::uint32_t pixel = photo->getPixel32(2, 1);
    EXPECT_EQ(pixel >> 24, 0xFFu);
    EXPECT_NEAR(int((pixel >> 16) & 0xFF), 0x33, 4);
    EXPECT_NEAR(int(pixel & 0xFF), 0xCC, 4);
}

TEST(ImageDecoderTest, RefusesBytesThatAreNoWholePicture) {
    auto truncated = jpeg(0x000000);
    truncated.resize(truncated.size() / 3);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& c :
         {Case{"nothing", {}}, Case{"text", {'h', 'e', 'l', 'l', 'o'}}, Case{"cut short", truncated}}) {
        std::string error;
        EXPECT_EQ(ImageDecoder::decode(c.bytes, error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
