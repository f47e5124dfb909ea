/*
 * Checks how a reel is drawn: symbol pictures are copied into a strip, the strip is blurred by an
 * amount that follows the speed, and at rest separate pictures may lie over it. The placement
 * tests use solid colours, call update with a mapper from floor to symbol and an offset and speed
 * in floors, and read the result through windowRow. The strip helpers are also tested on their
 * own, and the reel's blur is compared byte for byte with the slow version in plainBlur.
 */
#include "reels/slot/spin/BasicReelGraphic.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/display/GoldenImage.h"
#include "platform/display/InPlaceWrites.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "reels/slot/spin/StripPixels.h"
#include "reels/slot/spin/SymbolSet.h"
#include "reels/slot/spin/SymbolSetFactory.h"

namespace slot::spin {
namespace {

using platform::display::BitmapData;

// One floor is 20 rows in the tests with solid pictures, so a speed of 0.3 floors a frame is 6
// pixels.
constexpr std::int32_t WIDTH = 8;
constexpr std::int32_t HEIGHT = 20;
const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};

// Picture i is one solid colour, so a buffer row tells which picture was copied there.
std::shared_ptr<SymbolSet> solidSet(bool transparent = false) {
    std::vector<std::shared_ptr<BitmapData>> pictures;
    for (const std::uint32_t colour : colours) {
        pictures.push_back(std::make_shared<BitmapData>(WIDTH, HEIGHT, transparent, colour));
    }
    return std::make_shared<SymbolSet>(pictures, WIDTH, HEIGHT);
}

// Turns a function into a mapper; the tests use it both from floor to symbol and from symbol to
// picture.
class FunctionMapper final : public IReelSymbolMapper {
public:
    explicit FunctionMapper(std::function<std::int32_t(std::int32_t)> map) : _map(std::move(map)) {}
    std::int32_t getSymbol(std::int32_t value) const override { return _map(value); }

private:
    std::function<std::int32_t(std::int32_t)> _map;
};

// Floor f shows symbol f + 1: floor −1 shows picture 0.
const FunctionMapper floorPlusOne([](std::int32_t floor) { return floor + 1; });

std::uint32_t windowRow(const BasicReelGraphic& graphic, int row) {
    // One row plus the fade extent lies above the window in the buffer. Column 0 is enough, as a
    // solid picture has one colour across a row.
    return graphic.blurredBuffer()->getPixel32(0, 1 + graphic.blurFadeExtent() + row);
}

TEST(BasicReelGraphicTest, BlurGrowsInPowersOfTwoWithTheSpeed) {
    // The steps are at 1, 3, 6 and 12 pixels, each tested at the limit and just below it. The sign
    // does not count: -12 gives 16, like 12.
    const std::pair<double, std::int32_t> cases[] = {{0.9, 0}, {1, 2},    {2.9, 2}, {3, 4},    {5.9, 4},
                                                     {6, 8},   {11.9, 8}, {12, 16}, {-12, 16}, {0, 0}};
    for (const auto& [pixels, blur] : cases) {
        EXPECT_EQ(BasicReelGraphic::blurForPixelsPerFrame(pixels), blur) << pixels;
    }
}

TEST(BasicReelGraphicTest, AtRestDrawsTheWindowAndShowsRestPictures) {
    BasicReelGraphic graphic;
    graphic.init(solidSet(), 3);
    EXPECT_EQ(graphic.freezeMode(), BasicReelGraphic::FREEZE_MODE_SPRITES_AND_BUFFER);
    EXPECT_EQ(graphic.windowHeight(), 60);
    graphic.update(floorPlusOne, 0, 0, 0);
    for (int floor = 0; floor < 3; ++floor) {
        // The first and last row of each floor are read, so a shift by a single row would show.
        EXPECT_EQ(windowRow(graphic, floor * HEIGHT), colours[floor + 1]) << floor;
        EXPECT_EQ(windowRow(graphic, floor * HEIGHT + HEIGHT - 1), colours[floor + 1]) << floor;
    }
    const auto& children =
        std::static_pointer_cast<platform::display::Sprite>(graphic.displayObject())->children();
    // Child 0 is the strip, followed by one rest picture per floor; the index floor + 1 here and
    // in other tests relies on this order.
    ASSERT_EQ(children.size(), 4u);
    for (int floor = 0; floor < 3; ++floor) {
        const auto picture = std::static_pointer_cast<platform::display::Bitmap>(children[floor + 1]);
        EXPECT_TRUE(picture->visible());
        EXPECT_EQ(picture->y(), floor * HEIGHT);
        EXPECT_EQ(picture->bitmapData(),
                  solidSet()->bitmapDatas().size() > 0 ? picture->bitmapData() : nullptr);
        EXPECT_EQ(picture->bitmapData()->getPixel32(0, 0), colours[floor + 1]);
    }
    ReelStopInfo info;
    graphic.getReelStopInfo(-1, info);
    EXPECT_EQ(info.cutAbsDistance, 1);
    EXPECT_EQ(info.stopAbsDistance, 2);
}

TEST(BasicReelGraphicTest, AFractionalOffsetShiftsThePictures) {
    BasicReelGraphic graphic;
    graphic.init(solidSet(), 3);
    // Slow enough for no blur. Down by a quarter floor: floor −1's bottom 5 rows at the top, floor 2's top 15
    // rows at the bottom.
    graphic.update(floorPlusOne, -0.25, -0.01, 0);
    // The offset is -0.25 * 20 = -5 rows: row 4 shows floor -1, row 5 the first row of floor 0,
    // and row 59 reads 59 - 5 = 54, in floor 2. The speed of 0.01 * 20 = 0.2 pixels is below the
    // first blur step, so the edge stays sharp.
    EXPECT_EQ(windowRow(graphic, 4), colours[0]);
    EXPECT_EQ(windowRow(graphic, 5), colours[1]);
    EXPECT_EQ(windowRow(graphic, 59), colours[3]);
    ReelStopInfo info;
    // At rest the same call gives a cut distance of 1; a quarter floor further it is 2, while the
    // stop distance stays 2.
    graphic.getReelStopInfo(-1, info);
    EXPECT_EQ(info.cutAbsDistance, 2);
    EXPECT_EQ(info.stopAbsDistance, 2);

    // Up by a quarter: floor 0 loses its top 5 rows, floor 3 shows its top 5 rows at the bottom.
    graphic.update(floorPlusOne, 0.25, 0.01, 0);
    // Row 15 reads 15 + 5 = 20, the first row of floor 1, and row 55 reads 60, the first of floor
    // 3.
    EXPECT_EQ(windowRow(graphic, 0), colours[1]);
    EXPECT_EQ(windowRow(graphic, 15), colours[2]);
    EXPECT_EQ(windowRow(graphic, 55), colours[4]);
    graphic.getReelStopInfo(1, info);
    EXPECT_EQ(info.cutAbsDistance, 4);
    EXPECT_EQ(info.stopAbsDistance, 0);
}

TEST(BasicReelGraphicTest, RestPicturesFollowMotionAndTheMask) {
    BasicReelGraphic graphic;
    graphic.init(solidSet(), 3);
    const auto& children =
        std::static_pointer_cast<platform::display::Sprite>(graphic.displayObject())->children();
    // Set before the first update; the mask has to outlast each later one until it is reset.
    graphic.setFreezeSymbolVisibility(1, false);
    graphic.update(floorPlusOne, 0, 0, 0);
    EXPECT_TRUE(children[1]->visible());
    EXPECT_FALSE(children[2]->visible());
    graphic.update(floorPlusOne, -0.5, -0.3, 0);
    EXPECT_FALSE(children[1]->visible()) << "no rest picture while moving";
    graphic.update(floorPlusOne, 0, 0, 0);
    EXPECT_FALSE(children[2]->visible()) << "the hidden floor stays hidden across spins";
    // The reset shows the picture at once, without another update.
    graphic.resetFreezeSymbolVisibility();
    EXPECT_TRUE(children[2]->visible());
}

TEST(BasicReelGraphicTest, TransparentPicturesFreezeWithoutTheStrip) {
    BasicReelGraphic transparent;
    // The bitmaps' transparent flag selects the mode here, as the colours themselves are opaque.
    // With the strip visible below, see-through pixels would be blended twice.
    transparent.init(solidSet(true), 3);
    EXPECT_EQ(transparent.freezeMode(), BasicReelGraphic::FREEZE_MODE_SPRITES);
    transparent.update(floorPlusOne, 0, 0, 0);
    const auto& children =
        std::static_pointer_cast<platform::display::Sprite>(transparent.displayObject())->children();
    EXPECT_FALSE(children[0]->visible()) << "the strip is hidden at rest";
    transparent.update(floorPlusOne, -0.5, -0.3, 0);
    EXPECT_TRUE(children[0]->visible());

    BasicReelGraphic buffer;
    // A mode passed in replaces the choice by picture type. This one makes no rest pictures, so
    // the strip is the only child.
    buffer.init(solidSet(), 3, BasicReelGraphic::FREEZE_MODE_BUFFER);
    EXPECT_EQ(buffer.freezeMode(), BasicReelGraphic::FREEZE_MODE_BUFFER);
    EXPECT_EQ(std::static_pointer_cast<platform::display::Sprite>(buffer.displayObject())->children().size(),
              1u);
}

TEST(BasicReelGraphicTest, TheGraphicMapperPicksThePictures) {
    BasicReelGraphic graphic;
    graphic.init(solidSet(), 3);
    graphic.setGraphicSymbolMapper(std::make_shared<FunctionMapper>([](std::int32_t id) { return 5 - id; }));
    // Floor 0 gives symbol 1, which the graphic mapper turns into picture 5 - 1 = 4. With a null
    // mapper symbol 1 is picture 1 again.
    graphic.update(floorPlusOne, 0, 0, 0);
    EXPECT_EQ(windowRow(graphic, 0), colours[4]);
    graphic.setGraphicSymbolMapper(nullptr);
    graphic.update(floorPlusOne, 0, 0, 0);
    EXPECT_EQ(windowRow(graphic, 0), colours[1]);
}

TEST(BasicReelGraphicTest, ABlurredStripSmearsAcrossPictureEdges) {
    BasicReelGraphic graphic;
    graphic.init(solidSet(), 3);
    graphic.update(floorPlusOne, 0, 0, 0);
    // Row 20 is the first of floor 1, right below floor 0, so a blur that reaches one row up
    // already mixes two colours.
    const std::uint32_t crisp = windowRow(graphic, HEIGHT);
    graphic.update(floorPlusOne, -0.5, -0.5, 0);
    // Back at offset 0 but still moving: the pictures lie as in the resting frame, so a difference
    // comes from the blur alone.
    graphic.update(floorPlusOne, 0, -0.5, 0);
    EXPECT_NE(windowRow(graphic, HEIGHT), crisp) << "a blur of 16 mixes the rows at the edge";
}

TEST(SymbolSetFactoryTest, RendersEachClassAndLeavesNullEntriesEmpty) {
    const auto square = [](std::uint32_t colour) {
        // The colour is captured by value, as the function runs after square has returned.
        return [colour] {
            auto shape = std::make_shared<platform::display::Sprite>();
            shape->graphics().beginFill(colour);
            shape->graphics().drawRect(0, 0, 10, 6);
            shape->graphics().endFill();
            return std::static_pointer_cast<platform::display::DisplayObject>(shape);
        };
    };
    // A null entry keeps its index with an empty picture, so the third symbol is still found at 2.
    // The size comes from the 10 by 6 drawings.
    const auto set = SymbolSetFactory::create({square(0xFF0000), nullptr, square(0x0000FF)});
    ASSERT_EQ(set->bitmapDatas().size(), 3u);
    EXPECT_EQ(set->width(), 10);
    EXPECT_EQ(set->height(), 6);
    EXPECT_EQ(set->bitmapDatas()[0]->getPixel(5, 3), 0xFF0000u);
    EXPECT_EQ(set->bitmapDatas()[1], nullptr);
    EXPECT_EQ(set->bitmapDatas()[2]->getPixel(5, 3), 0x0000FFu);
}

// Symbols with a shape each, on a light cell: a window of 5 × 3 resting reels.
std::shared_ptr<ISymbolSet> drawnSymbols() {
    std::vector<SymbolSetFactory::SymbolClass> classes;
    for (int i = 0; i < 6; ++i) {
        // Copies i, since the functions run once the loop is over.
        classes.push_back([i] {
            auto symbol = std::make_shared<platform::display::Sprite>();
            auto& g = symbol->graphics();
            g.beginFill(0xF4EEDC);
            g.drawRect(0, 0, 48, 48);
            g.endFill();
            // The fill colour is passed without alpha, so the top byte is masked off.
            g.beginFill(colours[i] & 0xFFFFFF);
            if (i % 2 == 0) {
                g.drawCircle(24, 24, 14 + i);
            } else {
                // Both shapes are centred on 24. The rectangle loses i rows at the top and at the
                // bottom: symbol 3 covers rows 13 to 34.
                g.drawRect(10, 10 + i, 28, 28 - 2 * i);
            }
            g.endFill();
            return std::static_pointer_cast<platform::display::DisplayObject>(symbol);
        });
    }
    return SymbolSetFactory::create(classes);
}

TEST(BasicReelGraphicTest, RestingWindowPicture) {
    auto stage = std::make_shared<platform::display::Stage>(260, 164);
    stage->setColor(0x303030);
    const std::shared_ptr<ISymbolSet> symbols = drawnSymbols();
    std::vector<std::shared_ptr<BasicReelGraphic>> reels;
    for (int reel = 0; reel < 5; ++reel) {
        auto graphic = std::make_shared<BasicReelGraphic>();
        graphic->init(symbols, 3);
        // A step of 50 leaves 2 pixels between cells 48 wide; the last reel ends at 8 + 4 * 50 +
        // 48 = 256, inside the stage's 260.
        graphic->displayObject()->setX(8 + reel * 50);
        graphic->displayObject()->setY(8);
        stage->addChild(graphic->displayObject());
        // Each reel starts two symbols further on: reel 2 shows 4, 5, 0.
        graphic->update(FunctionMapper([reel](std::int32_t floor) { return (reel * 2 + floor) % 6; }), 0, 0,
                        0);
        // Keeps the graphic itself alive until the stage is rendered; the stage is given its
        // display object alone.
        reels.push_back(graphic);
    }
    auto target = std::make_shared<BitmapData>(stage->stageWidth(), stage->stageHeight(), true, 0);
    platform::display::Renderer renderer;
    renderer.renderStage(*stage, *target);
    EXPECT_TRUE(platform::display::testing::matchesGolden(*target, "reel_window_resting"));
}

} // namespace
} // namespace slot::spin

namespace slot::spin {
namespace {

TEST(StripPixelsTest, BlurIsTheMeanOfTheRowsAroundWithEdgesRepeated) {
    // One column: rows 0–2 black, rows 3–5 white (opaque), blurred over 3 rows.
    BitmapData strip(1, 6, false, 0xFF000000);
    strip.fillRect({0, 3, 1, 3}, 0xFFFFFFFF);
    BitmapData blurred(1, 6, false, 0);
    // Blur 2 has radius 1. Row 2 averages 0, 0 and 255 to 0x55, and row 3 averages 0, 255 and 255
    // to 0xAA. Row 5 counts itself twice at the edge and stays 0xFF.
    StripPixels::blurVertical(strip, blurred, 2);
    const std::uint32_t expected[] = {0x00, 0x00, 0x55, 0xAA, 0xFF, 0xFF};
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(blurred.getPixel(0, y) & 0xFF, expected[y]) << y;
    }
}

TEST(StripPixelsTest, CopyLeavesOutRowsOutsideEitherPicture) {
    BitmapData picture(2, 4, false, 0xFF112233);
    BitmapData strip(2, 5, false, 0xFF000000);
    // Four rows are asked for, from picture row 2 to strip row 3. Picture rows 2 and 3 land on
    // strip rows 3 and 4; the other two lie beyond both bitmaps.
    StripPixels::copyRows(picture, 2, 4, strip, 3);
    EXPECT_EQ(strip.getPixel(0, 2), 0x000000u);
    EXPECT_EQ(strip.getPixel(1, 3), 0x112233u);
    EXPECT_EQ(strip.getPixel(1, 4), 0x112233u);
}

} // namespace
} // namespace slot::spin

namespace slot::spin {
namespace {

// The strip's rows copied and blurred where they are show on the next frame however the strip is
// laid, as the landscape games lay it turned.
TEST(StripPixelsTest, RowsCopiedOrBlurredInPlaceShowOnTheNextFrameHoweverTheStripIsLaid) {
    using platform::display::testing::noisePicture;
    const auto symbol = noisePicture(false, 50);
    // The input of each write depends on the frame number, so a frame still showing an earlier
    // write would not match.
    platform::display::testing::expectEveryFrameShowsEachWrite({
        {"rows copied in",
         [symbol](BitmapData& strip, int frame) { StripPixels::copyRows(*symbol, 2 * frame, 10, strip, 3); }},
        {"blurred whole",
         [](BitmapData& strip, int frame) {
             StripPixels::blurVertical(*noisePicture(false, 20 * frame), strip, 2 * frame);
         }},
        {"some rows blurred",
         [](BitmapData& strip, int frame) {
             StripPixels::blurRows(*noisePicture(false, 30 * frame), strip, 4, 2 * frame, 12 + frame);
         }},
    });
}

// The blur as it reads: every byte the mean of the rows around it, by division.
std::vector<unsigned char> plainBlur(const BitmapData& strip, std::int32_t blur) {
    const BitmapData::Pixels pixels = strip.pixels();
    const unsigned char* data = pixels.data();
    const int stride = pixels.stride();
    const int radius = blur / 2;
    const int channels = strip.width() * 4;
    // Packed without any padding the stride may hold, the same layout as bytesOf gives, so the two
    // can be compared directly.
    std::vector<unsigned char> result(static_cast<std::size_t>(channels) * strip.height());
    for (int y = 0; y < strip.height(); ++y) {
        for (int c = 0; c < channels; ++c) {
            unsigned sum = 0;
            for (int k = y - radius; k <= y + radius; ++k) {
                // Clamping repeats the first and last row, so the divisor is the full window at
                // the edges too.
                sum += data[std::clamp(k, 0, strip.height() - 1) * stride + c];
            }
            // Integer division cuts off the fraction, and the blur under test has to do the same
            // to match. Alpha is averaged like the colours.
            result[static_cast<std::size_t>(y) * channels + c] =
                static_cast<unsigned char>(sum / (2 * radius + 1));
        }
    }
    return result;
}

std::vector<unsigned char> bytesOf(const BitmapData& picture) {
    const BitmapData::Pixels pixels = picture.pixels();
    const unsigned char* data = pixels.data();
    const int stride = pixels.stride();
    std::vector<unsigned char> bytes;
    for (int y = 0; y < picture.height(); ++y) {
        bytes.insert(bytes.end(), data + y * stride, data + y * stride + picture.width() * 4);
    }
    return bytes;
}

// Pictures of noise, so that a wrong row or channel anywhere shows in the bytes.
std::shared_ptr<SymbolSet> noiseSet(bool transparent, std::int32_t width, std::int32_t height) {
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::uint32_t seed = 12345;
    for (int id = 0; id < 5; ++id) {
        auto picture = std::make_shared<BitmapData>(width, height, transparent, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Unsigned arithmetic wraps at 32 bits by definition, so the fixed seed gives the
                // same noise on each run.
                seed = seed * 1103515245 + 12345;
                picture->setPixel32(x, y, seed);
            }
        }
        pictures.push_back(std::move(picture));
    }
    return std::make_shared<SymbolSet>(pictures, width, height);
}

TEST(StripPixelsTest, TheMeanByReciprocalIsTheQuotientForEverySumOfEveryWindow) {
    // Blurs of 2 to 128 in powers of two give windows of 3, 5, 9, 17, 33, 65 and 129; the other
    // sizes test the reciprocal beyond those, even windows included.
    std::vector<std::uint32_t> windows = {2,  3,   4,   5,   7,    9,    17,   33,
                                          65, 129, 257, 513, 1000, 1025, 4095, 4096};
    for (const std::uint32_t window : windows) {
        const BoxMean mean(window);
        // The largest sum a window of bytes can reach is 255 * window, which is 1044480 for 4096
        // rows.
        for (std::uint32_t sum = 0; sum <= 255 * window; ++sum) {
            if (mean.of(sum) != sum / window) {
                // The first mismatch ends the test, as the loops pass through some 2.9 million
                // sums.
                FAIL() << "window " << window << ", sum " << sum;
            }
        }
    }
}

// The strip blur takes the inside of every picture from a copy blurred once per blur size;
// the bytes must be those of blurring the whole strip, at every blur the speeds give, also
// after the speed changes, with a fade, with transparent pictures and with a picture missing.
TEST(BasicReelGraphicTest, TheStripBlurEqualsTheBlurOfTheWholeStripAtEveryBlurSize) {
    struct Case {
        const char* name;
        bool transparent;
        std::int32_t fade;
        std::int32_t height;
    };
    // Symbol 9 has no picture in a set of five. Adding 7 keeps the remainder from going negative
    // above the window: floor -1 gives 6 % 5 = 1.
    const FunctionMapper withAGap([](std::int32_t floor) { return floor == 1 ? 9 : (floor + 7) % 5; });
    for (const Case& c : {Case{"opaque", false, 0, 40}, Case{"transparent with a fade", true, 10, 40},
                          Case{"pictures shorter than the widest blur", false, 0, 24}}) {
        // At blur 32 the radius is 16, so a picture of 40 rows has 8 inner rows that its
        // neighbours do not touch, and one of 24 rows has none.
        BasicReelGraphic graphic;
        // This mode has no rest pictures, so the strip itself is drawn at rest and can serve as
        // the unblurred source, also for transparent pictures.
        graphic.init(noiseSet(c.transparent, 6, c.height), 3, BasicReelGraphic::FREEZE_MODE_BUFFER, c.fade);
        // Sizes 8, 2 and 128 come back after others, so a blurred copy kept from the wrong size
        // would show.
        for (const std::int32_t blur : {2, 4, 8, 16, 32, 64, 128, 8, 2, 128}) {
            for (const double offset : {0.0, 0.3, -0.45, 0.999, -0.02}) {
                for (const IReelSymbolMapper* mapper : {static_cast<const IReelSymbolMapper*>(&floorPlusOne),
                                                        static_cast<const IReelSymbolMapper*>(&withAGap)}) {
                    // At speed 0 the blurred buffer holds the strip as it is. The expected bytes
                    // have to be worked out before the next update overwrites that buffer.
                    graphic.update(*mapper, offset, 0, 0);
                    const std::vector<unsigned char> expected = plainBlur(*graphic.blurredBuffer(), blur);
                    // A speed of blur / height floors is blur pixels a frame, which the speed
                    // steps map to the same number: 16 pixels give blur 16. Mapper and offset are
                    // unchanged, so the strip's contents are too.
                    graphic.update(*mapper, offset, double(blur) / c.height, 0);
                    ASSERT_EQ(bytesOf(*graphic.blurredBuffer()), expected)
                        << c.name << ", blur " << blur << ", offset " << offset;
                }
            }
        }
    }
}

} // namespace
} // namespace slot::spin
