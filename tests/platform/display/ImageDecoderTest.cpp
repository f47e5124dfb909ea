/*
 * Checks that encoded pictures decode to the right pixels and that bad or oversized ones are
 * refused with a message. The inputs are made in memory by gdk-pixbuf, or written as a PNG by
 * BitmapData and read back. For the size limit, the headers of tiny pictures are patched to claim
 * huge sides, so no huge picture has to be made.
 */
#include "platform/display/ImageDecoder.h"
#include "platform/display/ScratchPath.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace platform::display;

namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that can't be opened yields an empty vector, not an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 4 × 2 JPEG of one colour, made with the same library that reads it.
std::vector<std::uint8_t> jpeg(std::uint32_t rgb) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 2);
    // The fill colour is RGBA, so the RGB value moves up one byte and gets full alpha: 0x3366CC
    // becomes 0x3366CCFF.
    gdk_pixbuf_fill(pixbuf, (rgb << 8) | 0xFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "100", nullptr);
    // The bytes are copied out first, because the buffer belongs to GLib and is freed on the next
    // line.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

// A picture of the given size and kind in one colour, made with the same library that reads it.
std::vector<std::uint8_t> picture(const char* kind, int width, int height) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(pixbuf, 0x336699FF);
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, kind, nullptr, nullptr);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The highest byte goes first: 8000 is 0x1F40, written in four bytes as 00 00 1F 40. The
        // caller must leave room for size bytes from at.
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
    }
}

// A small PNG whose header claims the size: the first chunk's fields and its check sum changed.
std::vector<std::uint8_t> pngDeclaring(std::uint32_t width, std::uint32_t height) {
    auto bytes = picture("png", 1, 1);
    // An 8-byte signature, the chunk's length and its type come first, which puts the width at 16
    // and the height at 20.
    putBigEndian(bytes, 16, width, 4);
    putBigEndian(bytes, 20, height, 4);
    std::uint32_t crc = 0xFFFFFFFFu;
    // The check sum covers the chunk's type and its 13 data bytes, 12 to 28. Left stale, it could
    // get the picture refused for damage and not for its size.
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction makes a mask of all ones when the low bit is set and zero otherwise,
            // so the polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    putBigEndian(bytes, 29, ~crc, 4);
    return bytes;
}

// A small JPEG whose frame header claims the size.
std::vector<std::uint8_t> jpegDeclaring(std::uint16_t width, std::uint16_t height) {
    auto bytes = jpeg(0x336699);
    // The search starts after the two opening bytes and stops early enough that the last byte
    // written, i + 8, is still inside.
    for (std::size_t i = 2; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            // In a JPEG frame header the height stands before the width, the other way round from
            // PNG.
            putBigEndian(bytes, i + 5, height, 2);
            putBigEndian(bytes, i + 7, width, 2);
            break;
        }
    }
    return bytes;
}

} // namespace

TEST(ImageDecoderTest, APictureDeclaringMoreThanTheCapIsRefusedBeforeItsPixelsAreMade) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool decoded;
    };
    const int cap = ImageDecoder::MAX_SIDE;
    for (const Case& c : {Case{"png at the cap", picture("png", cap, 1), true},
                          Case{"png one wider", picture("png", cap + 1, 1), false},
                          Case{"png one taller", picture("png", 1, cap + 1), false},
                          Case{"png declaring 8000 x 8000", pngDeclaring(8000, 8000), false},
                          Case{"png declaring 30000 x 30000", pngDeclaring(30000, 30000), false},
                          Case{"jpeg declaring 30000 x 30000", jpegDeclaring(30000, 30000), false}}) {
        std::string error;
        const auto bitmap = ImageDecoder::decode(c.bytes, error);
        EXPECT_EQ(bitmap != nullptr, c.decoded) << c.what << ": " << error;
        if (!c.decoded) {
            // The wording shows that the declared size was the reason, not some other damage.
            EXPECT_NE(error.find("declares"), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(ImageDecoderTest, DecodesPngWithAlphaAndJpeg) {
    BitmapData original(3, 2, true, 0);
    original.setPixel32(1, 0, 0x80FF0000);
    original.setPixel32(2, 1, 0xFF00FF00);
    const std::string path = platform::display::testing::scratchPath("decoder.png");
    ASSERT_TRUE(original.writePng(path));
    std::string error;
    const auto png = ImageDecoder::decode(readFile(path), error);
    // The file is removed before the result is asserted, so a failed decode leaves nothing behind.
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
    // JPEG loses a little even at quality 100, so the colour may be off by up to 4 per channel,
    // while alpha must be full.
    EXPECT_NEAR(int((pixel >> 16) & 0xFF), 0x33, 4);
    EXPECT_NEAR(int(pixel & 0xFF), 0xCC, 4);
}

TEST(ImageDecoderTest, RefusesBytesThatAreNoWholePicture) {
    auto truncated = jpeg(0x000000);
    // A third of the file keeps a valid start, so the decoder has to notice the missing end.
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
