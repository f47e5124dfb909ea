/*
 * Checks the strokes that the bright and the dim line sets record, without rendering pixels. Each
 * case supplies a factory and the expected colours; the tests give a new graphic a layout, choose
 * a line, call updateGraphic() and read the operations back from its Shape. Both sets must follow
 * the same three passes and differ here in colour alone.
 */
#include "games/quintel/LineSetGraphic.h"
#include "games/quintel/LineSetGraphicLow.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "reels/slot/line/LineGridLayoutFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace quintel {
namespace {

using platform::display::GraphicsOp;

struct LineSetCase {
    const char* name;
    // A factory rather than an instance, so each test starts with a graphic that no other test has
    // changed.
    std::function<std::shared_ptr<ThreePassLineGraphic>()> make;
    // In drawing order: the wide pass, the black pass, the narrow pass. The tests index it by pass
    // number.
    std::array<std::uint32_t, 3> colors;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LineSetCase& c, std::ostream* os) {
    *os << c.name;
}

class LineSetGraphicTest : public ::testing::TestWithParam<LineSetCase> {};

// Three paylines over three reels: the middle, the top and a V.
std::shared_ptr<const slot::line::ILayout> threeLines() {
    // Rows are 144 apart with row 0 at y = 0, so the V's middle point lies at y = 144.
    return slot::line::LineGridLayoutFactory(3, 176, 144, 78).create({{1, 1, 1}, {0, 0, 0}, {0, 1, 0}});
}

// If the display object is not a Shape, the result is empty, and the size assertion in the caller
// fails instead of a null pointer being used.
std::vector<GraphicsOp> drawn(ThreePassLineGraphic& graphic) {
    const auto shape = std::dynamic_pointer_cast<platform::display::Shape>(graphic.displayObject());
    return shape ? shape->graphics().ops() : std::vector<GraphicsOp>{};
}

TEST_P(LineSetGraphicTest, AllLinesGoWideThenBlackThenNarrowFromTheLastLineToTheFirst) {
    const auto graphic = GetParam().make();
    graphic->setLayout(threeLines());
    // Index -1 selects all lines of the layout.
    graphic->setLine(-1);
    graphic->updateGraphic();
    // Lines of one pass and style share one stroke.
    const std::vector<GraphicsOp> ops = drawn(*graphic);
    ASSERT_EQ(ops.size(), 3u);
    for (std::size_t pass = 0; pass < ops.size(); ++pass) {
        SCOPED_TRACE(pass);
        const auto& style = ops[pass].line;
        EXPECT_EQ(ops[pass].kind, GraphicsOp::Kind::Stroke);
        EXPECT_EQ(style.thickness, ThreePassLineGraphic::WIDTHS[pass]);
        EXPECT_EQ(style.color, GetParam().colors[pass]);
        EXPECT_EQ(style.alpha, 1);
        EXPECT_FALSE(style.pixelHinting);
        EXPECT_EQ(style.scaleMode, "normal");
        EXPECT_EQ(style.caps, "none");
        EXPECT_EQ(style.joints, "bevel");
        EXPECT_EQ(style.miterLimit, 10);
        // Five points a line: the V (row 0, 1, 0), the top line, the middle line.
        const auto& path = ops[pass].path;
        // 3 lines * 5 points = 15, so lines start at indices 0, 5 and 10 and their middle points
        // are at 2, 7 and 12. Both the V and the top line start at y = 0; only the middle point
        // (144 against 0) shows that the V comes first.
        ASSERT_EQ(path.size(), 15u);
        EXPECT_EQ(path[0].op, platform::display::PathCommand::Op::MoveTo);
        EXPECT_EQ(path[0].y1, 0);
        EXPECT_EQ(path[2].y1, 144);
        EXPECT_EQ(path[5].op, platform::display::PathCommand::Op::MoveTo);
        EXPECT_EQ(path[7].y1, 0);
        EXPECT_EQ(path[10].op, platform::display::PathCommand::Op::MoveTo);
        EXPECT_EQ(path[12].y1, 144);
    }
}

TEST_P(LineSetGraphicTest, OneLineIsDrawnInItsThreePassesOnly) {
    const auto graphic = GetParam().make();
    graphic->setLayout(threeLines());
    // Index 2 is the V. Its middle point at 144 tells it from the top line, and a path of 5 points
    // shows that no other line was added.
    graphic->setLine(2);
    graphic->updateGraphic();
    const std::vector<GraphicsOp> ops = drawn(*graphic);
    ASSERT_EQ(ops.size(), 3u);
    for (std::size_t pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(ops[pass].line.color, GetParam().colors[pass]);
        ASSERT_EQ(ops[pass].path.size(), 5u);
        EXPECT_EQ(ops[pass].path[2].y1, 144);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, LineSetGraphicTest,
                         ::testing::Values(LineSetCase{"Bright",
                                                       [] { return std::make_shared<LineSetGraphic>(); },
                                                       {0xDEC653, 0x000000, 0xB30E01}},
                                           LineSetCase{"Dim",
                                                       [] { return std::make_shared<LineSetGraphicLow>(); },
                                                       {0xFF9900, 0x000000, 0x660000}}),
                         [](const ::testing::TestParamInfo<LineSetCase>& info) { return info.param.name; });

} // namespace
} // namespace quintel
