/*
 * Checks a pixel picture from single pixels up to filters. Colours go in and come out as 32-bit
 * values with alpha in the top byte, and areas outside the picture are clipped or ignored instead
 * of failing. The tests then copy between pictures, draw display objects into them, store them as
 * PNG files and run blur and bevel filters. Most tests fill a small picture, apply one operation
 * and read pixels just inside and just outside the expected edge.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/GradientBevelFilter.h"
#include "platform/display/ScratchPath.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace platform::display;

TEST(BitmapDataTest, PixelsRoundTripStraightColoursAndIgnoreOutsideWrites) {
    BitmapData bitmap(4, 3, true, 0);
    bitmap.setPixel32(1, 1, 0x80FF8040);
    // Alpha must return exactly, but the colour channels may be off by one, which leaves room for
    // rounding at half alpha.
    const std::uint32_t back = bitmap.getPixel32(1, 1);
    EXPECT_EQ(back >> 24, 0x80u);
    EXPECT_NEAR(int((back >> 16) & 0xFF), 0xFF, 1);
    EXPECT_NEAR(int((back >> 8) & 0xFF), 0x80, 1);
    EXPECT_NEAR(int(back & 0xFF), 0x40, 1);
    bitmap.setPixel32(-1, 0, 0xFFFFFFFF);
    // Columns run from 0 to 3, so x = 4 is the first one outside. Reads outside give 0 in the same
    // way.
    bitmap.setPixel32(4, 0, 0xFFFFFFFF);
    EXPECT_EQ(bitmap.getPixel32(9, 9), 0u);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0u);
}

TEST(BitmapDataTest, OpaquePicturesKeepFullAlpha) {
    // The alpha byte given here is 00, yet it reads back as FF: a picture without transparency
    // ignores the alpha it is handed.
    BitmapData opaque(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
    opaque.setPixel32(1, 1, 0x00ABCDEF);
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFABCDEFu);
    BitmapData clear(2, 2, true, 0);
    // Copying fully clear pixels must not make an opaque picture transparent either.
    opaque.copyPixels(clear, clear.rect(), {0, 0});
    EXPECT_EQ(opaque.getPixel32(0, 0) >> 24, 0xFFu);
}

TEST(BitmapDataTest, FillAndCopyAreClippedToBothPictures) {
    BitmapData target(4, 4, true, 0);
    // The rectangle spans -2 to 2 on both axes, so only columns and rows 0 and 1 are painted.
    target.fillRect({-2, -2, 4, 4}, 0xFFFF0000);
    EXPECT_EQ(target.getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(2, 2), 0u);

    BitmapData source(3, 3, true, 0xFF00FF00);
    target.copyPixels(source, {1, 1, 5, 5}, {2, 2}); // only 2 × 2 of the source exist from (1, 1)
    EXPECT_EQ(target.getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(3, 3), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(2, 1), 0u);
    target.copyPixels(source, source.rect(), {10, 10}); // entirely outside: nothing
    target.copyPixels(target, {0, 0, 2, 2}, {2, 0});    // onto itself
    EXPECT_EQ(target.getPixel32(3, 1), 0xFFFF0000u);
}

TEST(BitmapDataTest, CopyReplacesAlphaUnlessMerging) {
    BitmapData target(1, 1, true, 0xFF0000FF);
    BitmapData half(1, 1, true, 0x80FF0000);
    // Merging lays the half-clear red over the opaque blue, so the result stays opaque. Without
    // merging, the source alpha 0x80 replaces what was there.
    target.copyPixels(half, half.rect(), {0, 0}, true);
    EXPECT_EQ(target.getPixel32(0, 0) >> 24, 0xFFu);
    target.copyPixels(half, half.rect(), {0, 0}, false);
    EXPECT_EQ(target.getPixel32(0, 0) >> 24, 0x80u);
}

TEST(BitmapDataTest, DrawsASubtreeInItsOwnCoordinatesThroughMatrixAndClip) {
    auto holder = std::make_shared<Sprite>();
    holder->setX(500); // the drawn object's own placement is ignored
    holder->setAlpha(0.1);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x0000FF);
    square->graphics().drawRect(0, 0, 4, 4);
    square->setX(2);
    holder->addChild(square);

    BitmapData bitmap(12, 8, true, 0);
    // The square's own x of 2 counts, the holder's 500 does not. With the shift by (1, 1) the
    // square covers x 3 to 6 and y 1 to 4, which makes (7, 4) the first column outside.
    bitmap.draw(*holder, Matrix::translation(1, 1));
    EXPECT_EQ(bitmap.getPixel32(3, 1), 0xFF0000FFu);
    EXPECT_EQ(bitmap.getPixel32(6, 4), 0xFF0000FFu);
    EXPECT_EQ(bitmap.getPixel32(7, 4), 0u);

    BitmapData clipped(12, 8, true, 0);
    ColorTransform red;
    red.setColor(0xFF0000);
    // Doubled, the square would cover x 4 to 11, but the clip ends before x = 6. So (5, 2) is
    // painted, in the transform's red instead of blue, and (7, 2) stays clear.
    clipped.draw(*holder, Matrix::scaling(2, 2), &red, Rectangle{0, 0, 6, 8});
    EXPECT_EQ(clipped.getPixel32(5, 2), 0xFFFF0000u);
    EXPECT_EQ(clipped.getPixel32(7, 2), 0u);
}

TEST(BitmapDataTest, BlurSpreadsAlongTheAskedAxisOnly) {
    BitmapData bitmap(9, 9, true, 0);
    bitmap.fillRect({4, 4, 1, 1}, 0xFFFFFFFF);
    // Source and target are the same picture, so the filter has to cope with overwriting its own
    // input. A horizontal blur of 0 must keep the single white pixel within its column.
    bitmap.applyFilter(bitmap, bitmap.rect(), {0, 0}, BlurFilter(0, 4, 1));
    EXPECT_GT(bitmap.getPixel32(4, 2) >> 24, 0u);
    EXPECT_EQ(bitmap.getPixel32(2, 4) >> 24, 0u);
    EXPECT_LT(bitmap.getPixel32(4, 4) >> 24, 0xFFu);
}

TEST(BitmapDataTest, PngRoundTripAndMissingFile) {
    BitmapData bitmap(3, 2, true, 0);
    bitmap.setPixel32(2, 1, 0xFF336699);
    const std::string path = platform::display::testing::scratchPath("bitmapdata_roundtrip.png");
    ASSERT_TRUE(bitmap.writePng(path));
    const auto back = BitmapData::readPng(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPixel32(2, 1), 0xFF336699u);
    std::remove(path.c_str());
    // The file was just removed, so reading gives null, and writing into an absent folder returns
    // false. Neither throws.
    EXPECT_EQ(BitmapData::readPng(path), nullptr);
    EXPECT_FALSE(bitmap.writePng("/nonexistent-dir/x.png"));
}

TEST(BitmapDataTest, DisposeAndEmptySizesAreSafe) {
    // A negative size is taken as 0, and filling such a picture does nothing.
    BitmapData empty(-3, 0);
    EXPECT_EQ(empty.width(), 0);
    empty.fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
    BitmapData bitmap(2, 2);
    // The clone owns its pixels and so survives the disposal of the original. It also shows the
    // default fill, opaque white.
    const auto copy = bitmap.clone();
    bitmap.dispose();
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0u);
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFFFFFFu);
}

TEST(BitmapDataTest, BevelLightsTheEdgeFacingItsAngleAndDarkensTheOther) {
    BitmapData bitmap(40, 40, true, 0);
    bitmap.fillRect({10, 10, 20, 20}, 0xFF808080);
    GradientBevelFilter bevel;
    bevel.distance = 5;
    bevel.angle = 90;
    // The first colour goes to the lit edge and the last to the edge turned away. At 90 degrees
    // the top is lit: the square covers rows 10 to 29, so row 11 turns lighter and row 28 darker.
    // The flat centre takes the middle of white and black, a grey equal to the fill.
    bevel.colors = {0xFFFFFF, 0x000000};
    bevel.alphas = {1, 1};
    bevel.ratios = {0, 255};
    bevel.blurX = bevel.blurY = 4;
    bitmap.applyFilter(bitmap, bitmap.rect(), {0, 0}, bevel);
    const auto grey = [&](int x, int y) { return int(bitmap.getPixel(x, y) & 0xFF); };
    EXPECT_GT(grey(20, 11), 0x80);
    EXPECT_LT(grey(20, 28), 0x80);
    EXPECT_EQ(grey(20, 20), 0x80);
    EXPECT_EQ(bitmap.getPixel32(5, 5), 0u); // nothing drawn outside the shape
}

TEST(BitmapDataTest, BevelTintsFlatCoverWithTheGradientsMiddle) {
    struct Case {
        const char* name;
        std::vector<double> alphas;
        std::vector<int> ratios;
        // Expected colour in the centre of the square, where the bevel's cover is flat.
        std::uint32_t flat;
    };
    // White, green, black; flat cover sits at 127.5 of 0 to 255.
    const std::vector<Case> cases = {
        {"opaque green in the middle", {1, 1, 1}, {0, 128, 255}, 0xFF00FF00},
        // 127.5 lies 0.64 of the way from white (alpha 1) to green (alpha 0): 36 % of a whitish green.
        {"green at 200 and clear: grey takes a faint whitish green", {1, 0, 1}, {0, 200, 255}, 0xFF73AE73},
        {"ratios not matching the colours are spread evenly", {1, 1, 1}, {}, 0xFF00FF00},
        {"no alpha for the last colour counts as opaque", {1, 1}, {0, 128, 255}, 0xFF00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapData bitmap(40, 40, true, 0);
        bitmap.fillRect({5, 5, 30, 30}, 0xFF808080);
        GradientBevelFilter bevel;
        bevel.distance = 5;
        bevel.angle = 90;
        bevel.colors = {0xFFFFFF, 0x00FF00, 0x000000};
        bevel.alphas = c.alphas;
        bevel.ratios = c.ratios;
        bevel.blurX = bevel.blurY = 4;
        bitmap.applyFilter(bitmap, bitmap.rect(), {0, 0}, bevel);
        const std::uint32_t pixel = bitmap.getPixel32(20, 20);
        // Compares channel by channel with a tolerance of 2. For the clear green at 200, the tint
        // has red 0.36 × 255 = 92 and alpha 0.36, so over grey 128 red becomes 0.36 × 92 + 0.64 ×
        // 128 = 115, or 0x73. Green becomes 0.36 × 255 + 0.64 × 128 = 174, or 0xAE.
        for (int shift = 0; shift < 32; shift += 8) {
            EXPECT_NEAR(int((pixel >> shift) & 0xFF), int((c.flat >> shift) & 0xFF), 2) << shift;
        }
        EXPECT_GT(bitmap.getPixel(20, 6) & 0xFF, 0xF0u);      // lit edge: white
        EXPECT_LT(bitmap.getPixel(20, 33) & 0xFF00, 0x8000u); // edge turned away: toward black
    }
}
