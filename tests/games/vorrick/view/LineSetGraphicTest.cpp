/*
 * Checks the win lines in two stages: first the points a layout hands to a line builder, then the
 * strokes the two graphics make from such layouts. The graphics are given a layout and the line
 * -1, for all lines, and are then updated before their recorded drawing operations are read.
 * Colours, widths and order are compared as data, without rendering.
 */
#include "games/vorrick/VorrickStrips.h"

#include "games/vorrick/GameMediator.h"
#include "games/vorrick/view/LineSetGraphic7.h"
#include "games/vorrick/view/LineSetGraphic81.h"
#include "platform/display/Shape.h"
#include "reels/slot/line/RecordingLineBuilder.h"

#include <gtest/gtest.h>

namespace vorrick::view {
namespace {

using platform::display::GraphicsOp;
using Points = std::vector<std::pair<double, double>>;

// Runs the layout against a builder that only records, so the points can be compared without a
// graphic.
Points pointsOf(const slot::line::ILayout& layout, std::int32_t line) {
    slot::line::RecordingLineBuilder builder;
    layout.buildLine(line, builder);
    Points points;
    for (const auto& point : builder.points) {
        points.emplace_back(point.x, point.y);
    }
    return points;
}

// A display object that is not a Shape gives an empty list, so the size check in the test fails
// before any operation is indexed.
std::vector<GraphicsOp> drawn(const slot::line::ILineGraphic& graphic) {
    const auto shape = std::dynamic_pointer_cast<platform::display::Shape>(graphic.displayObject());
    return shape ? shape->graphics().ops() : std::vector<GraphicsOp>{};
}

TEST(VorrickLineLayoutTest, TheSevenLinesRunThroughTheirPointsWithTheOffsetOnTheBends) {
    // Reels lie 234 apart and floors 173, and each line runs on level for 130 beyond the first and
    // last reel. Where a line bends, most points shift by 10: floors 0, 1, 2, 1 give 10, 173, 336
    // and 183 instead of 0, 173, 346 and 173. This keeps the starts at 163, 173 and 183 apart on
    // the middle floor.
    const Points expected[] = {
        {{-130, 0}, {0, 0}, {234, 0}, {468, 0}, {702, 0}, {832, 0}},
        {{-130, 173}, {0, 173}, {234, 173}, {468, 173}, {702, 173}, {832, 173}},
        {{-130, 346}, {0, 346}, {234, 346}, {468, 346}, {702, 346}, {832, 346}},
        {{-130, 10}, {0, 10}, {234, 173}, {468, 336}, {702, 183}, {832, 183}},
        {{-130, 183}, {0, 183}, {234, 336}, {468, 173}, {702, 10}, {832, 10}},
        {{-130, 163}, {0, 163}, {234, 10}, {468, 173}, {702, 336}, {832, 336}},
        {{-130, 336}, {0, 336}, {234, 173}, {468, 10}, {702, 163}, {832, 163}},
    };
    const auto layout = GameMediator::layout7(3);
    ASSERT_EQ(layout->numberOfLines(), 7);
    for (std::int32_t line = 0; line < 7; ++line) {
        EXPECT_EQ(pointsOf(*layout, line), expected[line]) << line;
    }
}

TEST(VorrickLineLayoutTest, EachOfThe81LinesRunsThroughTheCellCentresOfItsFloors) {
    const testing::VorrickStrips strips;
    const auto layout = GameMediator::layout81(3, strips.winLines());
    ASSERT_EQ(layout->numberOfLines(), 81);
    for (const std::int32_t line : {0, 5, 16, 40, 80}) {
        const auto& f = strips.winLines()[static_cast<std::size_t>(line)];
        const Points expected = {{-130, 173 * f[0]}, {0, 173 * f[0]},   {234, 173 * f[1]},
                                 {468, 173 * f[2]},  {702, 173 * f[3]}, {832, 173 * f[3]}};
        EXPECT_EQ(pointsOf(*layout, line), expected) << line;
    }
}

TEST(VorrickLineSetGraphicTest, EachOfTheSevenIsBlackThenItsColourThenWhiteAndLineZeroLiesOnTop) {
    LineSetGraphic7 graphic;
    graphic.setLayout(GameMediator::layout7(3));
    graphic.setLine(-1);
    graphic.updateGraphic();
    const auto ops = drawn(graphic);
    ASSERT_EQ(ops.size(), 21u);
    for (std::size_t op = 0; op < ops.size(); ++op) {
        const std::size_t line = 6 - op / 3;
        const std::uint32_t colors[] = {0x000000, LineSetGraphic7::COLORS[line], 0xFFFFFF};
        const double widths[] = {7, 5, 2};
        const auto& style = ops[op].line;
        EXPECT_EQ(style.color, colors[op % 3]) << op;
        EXPECT_EQ(style.thickness, widths[op % 3]) << op;
        EXPECT_EQ(style.joints, "miter");
        EXPECT_EQ(style.miterLimit, 3);
        EXPECT_EQ(style.caps, "none");
        ASSERT_EQ(ops[op].path.size(), 6u);
        // The seven lines start at seven different heights, so the first point is enough to tell
        // which line was drawn.
        EXPECT_EQ(ops[op].path[0].y1,
                  pointsOf(*GameMediator::layout7(3), static_cast<std::int32_t>(line))[0].second);
    }
    EXPECT_EQ(LineSetGraphic7::COLORS, (std::array<std::uint32_t, 7>{0xFFFF00, 0xFF0033, 0x00CCFF, 0xFF9900,
                                                                     0x6600FF, 0x33FFFF, 0x00FF00}));
}

TEST(VorrickLineSetGraphicTest, The81LinesMergeIntoOneGoldBlackAndRedBand) {
    const testing::VorrickStrips strips;
    LineSetGraphic81 graphic;
    graphic.setLayout(GameMediator::layout81(3, strips.winLines()));
    graphic.setLine(-1);
    graphic.updateGraphic();
    const auto ops = drawn(graphic);
    ASSERT_EQ(ops.size(), 3u);
    const std::uint32_t colors[] = {0xDEC653, 0x000000, 0xB30E01};
    const double widths[] = {10, 7, 5};
    for (std::size_t pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(ops[pass].line.color, colors[pass]);
        EXPECT_EQ(ops[pass].line.thickness, widths[pass]);
        EXPECT_EQ(ops[pass].line.joints, "bevel");
        // Each pass strokes all 81 lines as one path of 486 steps before the next colour starts.
        // Outlines therefore never cut across the red core where lines cross, unlike in the set of
        // seven.
        EXPECT_EQ(ops[pass].path.size(), 81u * 6u);
    }
}

} // namespace
} // namespace vorrick::view
