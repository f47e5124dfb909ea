/*
 * Checks the payline graphic and the win frame mostly through their recorded drawing operations,
 * paths and filters; the last test alone renders a picture and compares it with a stored one. Each
 * payline has a pair of display objects: a sprite with a black stroke 10 wide, and in it a shape
 * with a coloured stroke 7 wide and a bevel. The frame from BorderHalvane is built the same way.
 * The helpers make a layout, set the line, update the graphic and then check strokes and bevels,
 * so a test mainly states which index has which colour.
 */
#include "games/halvanelib/winlines/LineSetGraphicGradientHalvane.h"
#include "foundation/client/LogCapture.h"
#include "games/halvanelib/winlines/BorderHalvane.h"
#include "games/halvanelib/winlines/Constants.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"

#include <gtest/gtest.h>

namespace halvanelib::winlines {
namespace {

using platform::display::GradientBevelFilter;
using platform::display::Graphics;
using platform::display::GraphicsOp;

// Five paylines over five reels of three rows, with the game's strides and endings.
std::shared_ptr<const slot::line::ILayout> fiveLines(std::size_t count = 5) {
    // Each entry is a payline and each number in it the row it crosses on that reel, from 0 to 2.
    slot::line::LineTable lines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
    // Cuts the table from the end: a count of 3 keeps the three straight lines and drops the two
    // bent ones.
    lines.resize(count);
    return slot::line::LineVerticalOffsetLayoutFactory(3, 185, 151, 92, 60, true).create(lines);
}

// A line of -1 stands for all lines of the layout, and an index from 0 picks a single one. The
// layout comes first because it decides how many pairs there are.
std::shared_ptr<LineSetGraphicGradientHalvane> lineSet(std::int32_t line, std::size_t count = 5) {
    auto set = std::make_shared<LineSetGraphicGradientHalvane>();
    set->setLayout(fiveLines(count));
    set->setLine(line);
    set->updateGraphic();
    return set;
}

// Checks one stroke: its width and colour in the house style (no caps, mitre joints).
void expectStroke(const Graphics& graphics, double width, std::uint32_t color) {
    // Exactly one operation, so a redraw that kept the old stroke would show up as two. A failed
    // ASSERT returns from this helper before front() reads an empty list, but the calling test
    // goes on.
    ASSERT_EQ(graphics.ops().size(), 1u);
    const GraphicsOp& op = graphics.ops().front();
    EXPECT_EQ(op.kind, GraphicsOp::Kind::Stroke);
    EXPECT_EQ(op.line.thickness, width);
    EXPECT_EQ(op.line.color, color);
    EXPECT_EQ(op.line.alpha, 1);
    EXPECT_FALSE(op.line.pixelHinting);
    EXPECT_EQ(op.line.caps, "none");
    EXPECT_EQ(op.line.joints, "miter");
    EXPECT_EQ(op.line.miterLimit, 10);
}

// The light colour is the middle one of the gradient, between white and black, and the one part
// that differs from line to line.
void expectBevel(const platform::display::DisplayObject& shape, std::uint32_t light) {
    ASSERT_EQ(shape.filters().size(), 1u);
    const auto* bevel = dynamic_cast<const GradientBevelFilter*>(shape.filters().front().get());
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->colors, (std::vector<std::uint32_t>{0xFFFFFF, light, 0x000000}));
}

TEST(LineSetGraphicGradientHalvaneTest, BevelIsTheInnerGradientOfTheLightColour) {
    const auto bevel = Constants::getBevelGradient(Constants::COLOR_GREEN_LIGHT);
    EXPECT_EQ(bevel->type, "inner");
    EXPECT_EQ(bevel->distance, 5);
    EXPECT_EQ(bevel->angle, 90);
    EXPECT_EQ(bevel->colors, (std::vector<std::uint32_t>{0xFFFFFF, 0xB6FEB3, 0x000000}));
    EXPECT_EQ(bevel->alphas, (std::vector<double>{1, 0}));
    EXPECT_EQ(bevel->ratios, (std::vector<int>{0, 200, 255}));
    EXPECT_EQ(bevel->blurX, 7);
    EXPECT_EQ(bevel->blurY, 7);
    EXPECT_EQ(bevel->strength, 1);
    EXPECT_FALSE(bevel->knockout);
    // Compares the pointers, not the contents: each call makes a filter of its own, so shapes of
    // the same colour don't share one.
    EXPECT_NE(bevel, Constants::getBevelGradient(Constants::COLOR_GREEN_LIGHT));
}

TEST(LineSetGraphicGradientHalvaneTest, ShowingLineTwoAfterLineZeroLeavesOnlyPairTwoDrawnInGreen) {
    const auto set = lineSet(0);
    set->setLine(2);
    set->updateGraphic();
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        if (i == 2) {
            expectStroke(set->lineShapes()[i]->graphics(), 7, Constants::COLOR_GREEN);
            expectStroke(set->lineSprites()[i]->graphics(), 10, Constants::COLOR_BLACK);
            expectBevel(*set->lineShapes()[i], Constants::COLOR_GREEN_LIGHT);
        } else {
            EXPECT_TRUE(set->lineShapes()[i]->graphics().empty());
            EXPECT_TRUE(set->lineSprites()[i]->graphics().empty());
        }
    }
}

TEST(LineSetGraphicGradientHalvaneTest, AllLinesAreDrawnEachInItsPairWithTheLastOnTop) {
    const auto set = lineSet(-1);
    const auto& container = dynamic_cast<platform::display::Sprite&>(*set->displayObject());
    ASSERT_EQ(container.numChildren(), 5);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(container.getChildAt(static_cast<int>(i)), set->lineSprites()[i]);
        EXPECT_EQ(set->lineSprites()[i]->getChildAt(0), set->lineShapes()[i]);
        expectStroke(set->lineShapes()[i]->graphics(), 7, Constants::COLOR_PAIRS[i].main);
        expectBevel(*set->lineShapes()[i], Constants::COLOR_PAIRS[i].light);
    }
}

TEST(LineSetGraphicGradientHalvaneTest, ALayoutOfFewerLinesMakesPairsForItsLinesOnly) {
    const auto set = lineSet(-1, 3);
    EXPECT_EQ(set->lineSprites().size(), 3u);
    EXPECT_EQ(dynamic_cast<platform::display::Sprite&>(*set->displayObject()).numChildren(), 3);
    // A line outside the layout draws nothing.
    set->setLine(4);
    set->updateGraphic();
    for (const auto& shape : set->lineShapes()) {
        EXPECT_TRUE(shape->graphics().empty());
    }
}

TEST(LineSetGraphicGradientHalvaneTest, BorderIsABevelledColouredFrameOverABlackOne) {
    // Index 3 is the yellow pair, as it is for the paylines. Both strokes follow the same path, so
    // the black one shows (10 - 7) / 2 = 1.5 on either side of the coloured one.
    const auto border = BorderHalvane().createBorder(3, 171, 150);
    expectStroke(border->graphics(), 10, Constants::COLOR_BLACK);
    ASSERT_EQ(border->numChildren(), 1);
    const auto frame = std::dynamic_pointer_cast<platform::display::Shape>(border->getChildAt(0));
    ASSERT_NE(frame, nullptr);
    expectStroke(frame->graphics(), 7, Constants::COLOR_YELLOW);
    expectBevel(*frame, Constants::COLOR_YELLOW_LIGHT);
    for (const Graphics* graphics : {&border->graphics(), &frame->graphics()}) {
        const auto& path = graphics->ops().front().path;
        ASSERT_EQ(path.size(), 5u);
        // Four corners need five points, since the frame is closed by a line back to the start and
        // not by a separate command.
        const std::vector<std::pair<double, double>> corners = {
            {0, 0}, {171, 0}, {171, 150}, {0, 150}, {0, 0}};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(path[i].op, i == 0 ? platform::display::PathCommand::Op::MoveTo
                                         : platform::display::PathCommand::Op::LineTo);
            EXPECT_EQ(path[i].x1, corners[i].first);
            EXPECT_EQ(path[i].y1, corners[i].second);
        }
    }
}

TEST(LineSetGraphicGradientHalvaneTest, AnIndexWithoutAColourIsLoggedAndNotDrawn) {
    // Made before the first drawing call, because both the border and the line set below add to
    // the same count.
    client::testing::LogCapture log(Constants::LOGGER);
    const auto border = BorderHalvane().createBorder(5, 171, 150);
    EXPECT_TRUE(border->graphics().empty());
    EXPECT_EQ(border->numChildren(), 0);
    // A sixth payline: its pair is made, but it has no colour.
    slot::line::LineTable lines(6, {1, 1, 1, 1, 1});
    LineSetGraphicGradientHalvane set;
    set.setLayout(slot::line::LineVerticalOffsetLayoutFactory(3, 185, 151, 92, 60, true).create(lines));
    set.setLine(-1);
    set.updateGraphic();
    ASSERT_EQ(set.lineShapes().size(), 6u);
    EXPECT_TRUE(set.lineShapes()[5]->graphics().empty());
    // A missing colour skips its own line and leaves the others drawn.
    EXPECT_FALSE(set.lineShapes()[4]->graphics().empty());
    // Two messages for two attempts: the border with index 5 and the sixth payline.
    EXPECT_EQ(log.count(std::string("SEVERE Line index 5") + Constants::NO_COLOR), 2u);
}

// All five lines over a dark reel window, and a red and a yellow frame: the bevel's white lit
// edge, the light colour over the core and the dark shade below.
TEST(LineSetGraphicGradientHalvaneTest, LinesAndBordersLookBevelled) {
    const auto set = lineSet(-1);
    // The window of 5 by 3 cells with a margin of 20 on each side, 965 by 493.
    platform::display::BitmapData picture(5 * 185 + 40, 3 * 151 + 40, false, 0xFF202838);
    // Moves the origin of the lines to the middle of the top left cell, at 112.5 and 95.5.
    set->displayObject()->setX(20 + 185 / 2.0);
    set->displayObject()->setY(20 + 151 / 2.0);
    picture.draw(*set->displayObject(), set->displayObject()->matrix());
    // Pairs of colour index and reel: red on the first reel and yellow on the last. Both frames
    // sit in the middle row, one cell height below the margin.
    for (const auto& [index, reel] : {std::pair{1, 0}, std::pair{3, 4}}) {
        const auto border = BorderHalvane().createBorder(index, 185, 151);
        picture.draw(*border, platform::display::Matrix{1, 0, 0, 1, 20.0 + 185 * reel, 20.0 + 151});
    }
    EXPECT_TRUE(platform::display::testing::matchesGolden(picture, "halvane_lines_and_borders"));
}

} // namespace
} // namespace halvanelib::winlines
