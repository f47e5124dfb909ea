/*
 * Checks which lines a textured line graphic draws, when it redraws and how often it has a line's
 * mesh built. The fixture's graphics share one counting builder, so builds add up over the
 * graphics of a test, while redraws are counted per graphic. Line i lies flat on floor i, which
 * lets drawnLines name a line from the first y of its mesh. The last test covers the stroked
 * variant, which takes its look from a subclass and uses no builder or texture.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "reels/slot/line/GridLayoutFactory.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/ShearedLineMeshBuilder.h"
#include "reels/slot/line/SimpleTexturedLineGraphic.h"
#include "reels/slot/line/StrokeLineGraphic.h"

namespace slot::line {
namespace {

using platform::display::GraphicsOp;

// A sheared mesh builder that counts the lines it is asked to build.
class CountingBuilder final : public ILineBuilder {
public:
    void start() override {
        // A layout starts the builder once per line, so counting starts counts built lines. Lines
        // replayed from stored data do not come through here.
        ++builds;
        _inner.start();
    }
    void addPoint(const Point& point) override { _inner.addPoint(point); }
    void end() override { _inner.end(); }
    LineDrawing result() const override { return _inner.result(); }

    int builds = 0;

private:
    // The band is 4 thick, so its upper edge lies 2 above the line's centre; drawnLines relies on
    // that 2.
    ShearedLineMeshBuilder _inner{4};
};

// Counts its redraws and exposes what it drew.
class ProbeGraphic final : public SimpleTexturedLineGraphic {
public:
    using SimpleTexturedLineGraphic::SimpleTexturedLineGraphic;

    // Returned by value, so a test can keep the list and compare it with what a later redraw
    // produces.
    std::vector<GraphicsOp> drawn() const { return graphics->ops(); }
    bool holdsLayout() const { return _layout != nullptr; }
    int redraws = 0;

protected:
    // A redraw is counted through its clearing step, so the count is right as long as a redraw
    // clears exactly once.
    void clearGraphic() override {
        ++redraws;
        SimpleTexturedLineGraphic::clearGraphic();
    }
};

struct LineGraphicFixture : ::testing::Test {
    // Five horizontal lines, line i on floor i, so a mesh's first y tells its line.
    std::shared_ptr<const ILayout> layout =
        GridLayoutFactory(std::make_shared<GridLayoutBuilder>(100, 50, 30))
            .create({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    // Shared by the graphics of one test: a build by either of two graphics raises the same
    // counter.
    std::shared_ptr<CountingBuilder> builder = std::make_shared<CountingBuilder>();
    std::shared_ptr<platform::display::BitmapData> texture =
        std::make_shared<platform::display::BitmapData>(8, 4);

    std::unique_ptr<ProbeGraphic> graphic(std::shared_ptr<const ILayout> withLayout) {
        return std::make_unique<ProbeGraphic>(texture, true, builder, std::move(withLayout));
    }
};

std::vector<int> drawnLines(const std::vector<GraphicsOp>& ops) {
    std::vector<int> lines;
    for (const GraphicsOp& op : ops) {
        if (op.kind == GraphicsOp::Kind::Triangles) {
            lines.push_back(static_cast<int>((op.triangles.vertices[1] + 2) / 50));
        }
    }
    return lines;
}

TEST_F(LineGraphicFixture, SelectionDecidesWhatIsDrawn) {
    struct Case {
        const char* name;
        std::int32_t line;
        std::vector<int> drawn;
    };
    for (const Case& c :
         {Case{"default: none", LineGraphicBase::NO_LINE, {}}, Case{"one line", 3, {3}},
          Case{"all lines, line 0 on top", -1, {4, 3, 2, 1, 0}}, Case{"past the last", 5, {}}}) {
        const auto g = graphic(layout);
        g->setLine(c.line);
        g->updateGraphic();
        EXPECT_EQ(drawnLines(g->drawn()), c.drawn) << c.name;
        EXPECT_EQ(g->line(), c.line) << c.name;
    }
}

TEST_F(LineGraphicFixture, ShowLineDrawsOncePerChangeOfSelection) {
    const auto g = graphic(layout);
    LineGraphic::showLine(*g, true, 3);
    LineGraphic::showLine(*g, true, 3);
    EXPECT_EQ(g->redraws, 1);
    EXPECT_EQ(builder->builds, 1);
    EXPECT_TRUE(g->displayObject()->visible());

    LineGraphic::showLine(*g, false);
    EXPECT_FALSE(g->displayObject()->visible());
    EXPECT_EQ(g->line(), 3);
    LineGraphic::showLine(*g, true, 3);
    EXPECT_TRUE(g->displayObject()->visible());
    EXPECT_EQ(g->redraws, 1);

    LineGraphic::showLine(*g, true, 1);
    LineGraphic::showLine(*g, true, 3);
    EXPECT_EQ(g->redraws, 3);
    EXPECT_EQ(builder->builds, 2) << "line 3 replays its stored data";
    EXPECT_EQ(drawnLines(g->drawn()), std::vector<int>{3});
}

TEST_F(LineGraphicFixture, EachGraphicBuildsItsOwnDataAndReleasesTheLayoutWhenDone) {
    std::weak_ptr<const ILayout> watch = layout;
    const auto first = graphic(layout);
    const auto second = graphic(layout);
    // Drops the fixture's own reference, so from here on the graphics alone keep the layout alive.
    layout.reset();

    // Drawing all five lines stores all their data, after which this graphic lets go of the
    // layout.
    first->setLine(-1);
    first->updateGraphic();
    EXPECT_EQ(builder->builds, 5);
    EXPECT_FALSE(first->holdsLayout());
    const std::vector<GraphicsOp> before = first->drawn();

    // One line built out of five: the total goes from 5 to 6 because the data stored by the first
    // graphic is not shared, and four lines still need the layout.
    second->setLine(2);
    second->updateGraphic();
    EXPECT_EQ(builder->builds, 6);
    EXPECT_FALSE(watch.expired()) << "the second graphic still has lines to build";

    // This redraw has no layout to fall back on, so it must come wholly from the stored data and
    // give the same vertices.
    first->updateGraphic();
    EXPECT_EQ(builder->builds, 6);
    const std::vector<GraphicsOp> after = first->drawn();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].triangles.vertices, before[i].triangles.vertices);
    }
}

TEST_F(LineGraphicFixture, ALayoutWithoutLinesOrNoLayoutDrawsNothing) {
    const auto empty =
        graphic(GridLayoutFactory(std::make_shared<GridLayoutBuilder>(100, 50, 30)).create({}));
    const auto none = graphic(nullptr);
    for (ProbeGraphic* g : {empty.get(), none.get()}) {
        // Without lines, index 0 is already out of range and -1 has nothing to run over. The
        // builder must not even be started.
        for (const std::int32_t line : {-1, 0, LineGraphicBase::NO_LINE}) {
            g->setLine(line);
            g->updateGraphic();
            EXPECT_TRUE(drawnLines(g->drawn()).empty());
        }
    }
    EXPECT_EQ(builder->builds, 0);
}

TEST_F(LineGraphicFixture, SettingALayoutEmptiesTheStoredLines) {
    const auto g = graphic(layout);
    g->setLine(0);
    g->updateGraphic();
    g->setLayout(layout);
    g->updateGraphic();
    EXPECT_EQ(builder->builds, 2);
}

TEST(StrokeLineGraphicTest, StrokesPathsWithTheStyleASubclassSets) {
    class Red final : public StrokeLineGraphic {
    public:
        using StrokeLineGraphic::StrokeLineGraphic;
        std::vector<GraphicsOp> drawn() const { return graphics->ops(); }

    protected:
        void draw() override {
            // The style has to be set before the base class strokes the path, or the path would
            // not take it.
            graphics->lineStyle(3, 0xFF0000);
            StrokeLineGraphic::draw();
        }
    };
    Red g(GridLayoutFactory(std::make_shared<GridLayoutBuilder>(100, 50, 30)).create({{0, 1, 2}}), 0);
    g.updateGraphic();
    const std::vector<GraphicsOp> ops = g.drawn();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, GraphicsOp::Kind::Stroke);
    EXPECT_EQ(ops[0].line.color, 0xFF0000u);
    // Three reels give three joints, and the two endings add one each.
    EXPECT_EQ(ops[0].path.size(), 5u);
}

} // namespace
} // namespace slot::line
