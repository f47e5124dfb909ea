/*
 * Checks the joint positions that line layouts feed to a builder, for plain grids and for grids
 * that shift lines sharing a start floor. A factory turns a table of floors, one row per line,
 * into a layout; joints() replays one line of it into a recording builder. A reel's joint lies at
 * reel times the horizontal stride and floor times the vertical stride, and an extra joint at
 * either side forms the ending. The offset layouts add a vertical shift to this, whose sequence of
 * steps is also tested alone.
 */
#include <gtest/gtest.h>

#include "reels/slot/line/GridLayoutBuilder.h"
#include "reels/slot/line/GridLayoutFactory.h"
#include "reels/slot/line/LineGridLayoutFactory.h"
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"
#include "reels/slot/line/RecordingLineBuilder.h"

namespace slot::line {
namespace {

// Checks on the way that a line is framed by exactly one start and one end, which also holds for a
// line index that yields no points. EXPECT is used because the ASSERT macros need a function
// returning void.
std::vector<Point> joints(const ILayout& layout, std::int32_t line) {
    RecordingLineBuilder builder;
    layout.buildLine(line, builder);
    EXPECT_EQ(builder.starts, 1);
    EXPECT_EQ(builder.ends, 1);
    return builder.points;
}

std::vector<double> ys(const std::vector<Point>& points) {
    std::vector<double> result;
    for (const Point& p : points) {
        result.push_back(p.y);
    }
    return result;
}

void expectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected, const char* what) {
    // A size mismatch leaves this helper before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << what << " joint " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << what << " joint " << i;
    }
}

TEST(GridLayoutTest, JointsOnTheCellCentresWithHorizontalOrStraightEndings) {
    GridLayoutFactory horizontal(std::make_shared<GridLayoutBuilder>(100, 50, 30));
    // Reel 2 on floor 2 lies at (200, 100). The endings reach 30 further out at the height of the
    // nearest reel, giving x of -30 and 230.
    expectPoints(joints(*horizontal.create({{0, 1, 2}}), 0),
                 {{-30, 0}, {0, 0}, {100, 50}, {200, 100}, {230, 100}}, "horizontal");
    GridLayoutFactory straight(std::make_shared<GridLayoutBuilder>(100, 50, 30, true));
    // The endings carry on the slope of the neighbouring segment: 50 down per 100 across is 15
    // over a length of 30, hence -15 at the left and 100 + 15 = 115 at the right.
    expectPoints(joints(*straight.create({{0, 1, 2}}), 0),
                 {{-30, -15}, {0, 0}, {100, 50}, {200, 100}, {230, 115}}, "straight");
}

TEST(GridLayoutTest, BorderPointsJointWindowAndCounts) {
    LineGridLayoutFactory factory(3, 100, 50, 30);
    const std::shared_ptr<BasicLineLayout> layout = factory.create({{0, 1, 2}, {2, 2, 2}});
    EXPECT_EQ(layout->numberOfLines(), 2);
    // Three reels plus the two endings.
    EXPECT_EQ(layout->numberOfJoints(), 5);
    for (std::int32_t line = 0; line < 2; ++line) {
        const std::vector<Point> all = joints(*layout, line);
        EXPECT_EQ(layout->getBorderPoint(line, false), all.front());
        EXPECT_EQ(layout->getBorderPoint(line, true), all.back());
    }
    // The window includes the first joint and excludes the last: 1 to 4 passes joints 1, 2 and 3,
    // which are the reels, and cuts off endings 0 and 4.
    layout->setFirstJoint(1);
    layout->setLastJoint(4);
    expectPoints(joints(*layout, 0), {{0, 0}, {100, 50}, {200, 100}}, "reel joints only");
    // Index 2 is one past the two lines; it yields no points, but the builder is still started and
    // ended.
    EXPECT_TRUE(joints(*layout, 2).empty());
}

TEST(GridLayoutTest, BuilderKeepsTheTableAndTheSlots) {
    // The test keeps its own pointer to the builder so that it can read the table after the
    // factory has used it.
    auto builder = std::make_shared<GridLayoutBuilder>(200, 50, 30);
    GridLayoutFactory factory(builder);
    factory.create({{0, 1, 2, 1}, {1, 1, 1, 1}});
    EXPECT_EQ(builder->numLines(), 2);
    EXPECT_EQ(builder->numReels(), 4);
    EXPECT_EQ(builder->points().size(), 2u);
    // Four reels and two endings make six joints; the aspect below is 50 / 200.
    EXPECT_EQ(builder->points()[0].size(), 6u);
    EXPECT_DOUBLE_EQ(builder->gridAspect(), 0.25);
}

TEST(GridLayoutTest, SingleReelAndZeroEndingLength) {
    GridLayoutFactory single(std::make_shared<GridLayoutBuilder>(100, 50, 30));
    // The single reel is first and last at once, so both endings attach to the same joint.
    expectPoints(joints(*single.create({{1}}), 0), {{-30, 50}, {0, 50}, {30, 50}}, "one reel");
    GridLayoutFactory touching(std::make_shared<GridLayoutBuilder>(100, 50, 0));
    // With an ending length of 0 the end points are repeated, not left out, so the joint count
    // stays at reels plus two.
    expectPoints(joints(*touching.create({{0, 1}}), 0), {{0, 0}, {0, 0}, {100, 50}, {100, 50}}, "no endings");
    GridLayoutFactory straightSingle(std::make_shared<GridLayoutBuilder>(100, 50, 30, true));
    // One reel has no segment to take a slope from, so the straight ending comes out level.
    expectPoints(joints(*straightSingle.create({{1}}), 0), {{-30, 50}, {0, 50}, {30, 50}},
                 "straight, one reel");
}

TEST(GridLayoutTest, DegenerateTablesLayOutWithoutFault) {
    GridLayoutFactory factory(std::make_shared<GridLayoutBuilder>(100, 50, 30));
    EXPECT_EQ(factory.create({})->numberOfLines(), 0);
    // A line without any reel counts as no line at all.
    EXPECT_EQ(factory.create({{}})->numberOfLines(), 0);
    // A short line continues on its last floor.
    const std::shared_ptr<BasicLineLayout> uneven = factory.create({{0, 1, 2}, {1}});
    expectPoints(joints(*uneven, 1), {{-30, 50}, {0, 50}, {100, 50}, {200, 50}, {230, 50}}, "short line");
}

// Lines starting on one floor take the steps 0, 1, 1, 2, 2 with alternating signs, times the step
// size. On the upper floors the first shift is negative, which is up as y grows downwards; on the
// lower floors it is positive. An odd floor count has a middle floor, whose sign the flag
// reverses; with four floors there is none, so the flag has no effect.
TEST(FloorOffsetGeneratorTest, StepsAlternateAndMirrorOnTheUpperFloors) {
    struct Case {
        const char* name;
        std::int32_t floors;
        bool negateMid;
        std::int32_t startFloor;
        std::vector<double> steps;
    };
    for (const Case& c : {Case{"top of three", 3, false, 0, {0, -1, 1, -2, 2}},
                          Case{"bottom of three", 3, false, 2, {0, 1, -1, 2, -2}},
                          Case{"middle of three", 3, false, 1, {0, -1, 1, -2, 2}},
                          Case{"middle of three, negated", 3, true, 1, {0, 1, -1, 2, -2}},
                          Case{"upper of four, flag ignored", 4, true, 1, {0, -1, 1}},
                          Case{"lower of four", 4, false, 2, {0, 1, -1}}}) {
        FloorOffsetGenerator generator(c.floors, 0.5, c.negateMid);
        generator.reset();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Multiples of 0.5 are exact in binary, so an exact comparison holds here.
            EXPECT_EQ(generator.next(c.startFloor), c.steps[i] * 0.5) << c.name << " line " << i;
        }
        // A reset makes the next line the first on its floor again, with shift 0.
        generator.reset();
        EXPECT_EQ(generator.next(c.startFloor), 0) << c.name;
    }
}

TEST(OffsetLayoutTest, LinesStartingOnOneFloorAreDrawnApart) {
    LineVerticalOffsetLayoutFactory factory(3, 234, 173, 130, -10, false);
    const std::shared_ptr<BasicLineLayout> layout = factory.create(
        {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {0, 1, 2, 1}, {1, 2, 1, 0}, {1, 0, 1, 2}, {2, 1, 0, 1}});
    const std::vector<double> xs = {-130, 0, 234, 468, 702, 832};
    const std::vector<std::vector<double>> expected = {
        {0, 0, 0, 0, 0, 0},           {173, 173, 173, 173, 173, 173}, {346, 346, 346, 346, 346, 346},
        {10, 10, 173, 336, 183, 183}, {183, 183, 336, 173, 10, 10},   {163, 163, 10, 173, 336, 336},
        {336, 336, 173, 10, 163, 163}};
    for (std::size_t line = 0; line < expected.size(); ++line) {
        const std::vector<Point> points = joints(*layout, static_cast<std::int32_t>(line));
        ASSERT_EQ(points.size(), xs.size());
        for (std::size_t j = 0; j < xs.size(); ++j) {
            EXPECT_NEAR(points[j].x, xs[j], 1e-9) << "line " << line << " joint " << j;
            EXPECT_NEAR(points[j].y, expected[line][j], 1e-9) << "line " << line << " joint " << j;
        }
    }
}

TEST(OffsetLayoutTest, BendsFlipTheOffsetByTheirRules) {
    // Each line is the second to start on floor 0, so its start value is one step; a step of
    // one floor (strideY 1, offsetY 1) makes the offsets read directly in units of v = −1.
    struct Case {
        std::vector<std::int32_t> floors;
        std::vector<double> offsets;
    };
    // In 0, 1, 2, 1 the line turns at reel 2, where the offset has changed sign; reel 1, in the
    // middle of the slope, gets 0, halfway between 1 and -1. With v = -1 the heights are -1, 1, 3
    // and 0. In 0, 1, 0, 1 the sign flips at each turn.
    for (const Case& c : {Case{{0, 0, 0, 0}, {1, 1, 1, 1}}, Case{{0, 0, 1, 1}, {1, 1, -1, -1}},
                          Case{{0, 1, 1, 2}, {1, 1, 1, 1}}, Case{{0, 1, 1, 0}, {1, -1, -1, 1}},
                          Case{{0, 1, 1, 1}, {1, -1, -1, -1}}, Case{{0, 1, 2, 1}, {1, 0, -1, 1}},
                          Case{{0, 1, 0, 1}, {1, -1, 1, -1}}}) {
        LineVerticalOffsetLayoutFactory factory(3, 1, 1, 1, 1, false);
        // The flat first line takes the unshifted place on floor 0, which makes the line under
        // test number 1.
        const std::shared_ptr<BasicLineLayout> layout = factory.create({{0, 0, 0, 0}, c.floors});
        const std::vector<double> y = ys(joints(*layout, 1));
        const double v = -1;
        for (std::size_t reel = 0; reel < 4; ++reel) {
            // Joint 0 is the left ending, so reel r is joint r + 1. Subtracting the floor leaves
            // the offset alone.
            EXPECT_NEAR(y[reel + 1] - c.floors[reel], c.offsets[reel] * v, 1e-12)
                << "line " << ::testing::PrintToString(c.floors) << " reel " << reel;
        }
    }
    // Starting on the lowest floor the first shift goes down, the mirror of the top.
    LineVerticalOffsetLayoutFactory factory(3, 1, 1, 1, 1, false);
    const std::vector<double> y = ys(joints(*factory.create({{2, 2, 2, 2}, {2, 1, 1, 0}}), 1));
    // The shift is +1 throughout: floors 2, 1, 1, 0 become 3, 2, 2, 1, and the level endings
    // repeat 3 and 1.
    EXPECT_EQ(y, (std::vector<double>{3, 3, 2, 2, 1, 1}));
}

TEST(OffsetLayoutTest, TheEndingFactorScalesTheEdgeJoints) {
    LineVerticalOffsetLayoutFactory factory(3, 100, 10, 50, 10, false, 2);
    // The second line of floor 0 is shifted up by one step of 10 pixels, doubled at both edge
    // joints; the empty middle joint is interpolated between them.
    EXPECT_EQ(ys(joints(*factory.create({{0, 0, 0}, {0, 0, 0}}), 1)), (std::vector<double>(5, -20)));
    // One reel: its single joint is scaled once.
    EXPECT_EQ(ys(joints(*factory.create({{0}, {0}}), 1)), (std::vector<double>(3, -20)));
}

} // namespace
} // namespace slot::line
