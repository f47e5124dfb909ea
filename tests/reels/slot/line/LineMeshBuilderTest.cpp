/*
 * Pins the geometry that the line builders make from a few points: vertex positions, texture
 * coordinates, triangle indices and, for hair lines, path commands. A builder takes start, then
 * its points, then end, and hands out a result; build() runs this order for one mesh. The band's
 * edges lie half the thickness either side of the line, v is 0 on the upper edge and 1 on the
 * lower, and u grows from 0 to 1 along the line. Many cases use rightTurn, so the joint styles can
 * be compared on the same corner.
 */
#include "reels/slot/line/LineMeshBuilder.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "reels/slot/line/HairLineBuilder.h"
#include "reels/slot/line/ShearedLineMeshBuilder.h"

namespace slot::line {
namespace {

const double root2 = std::sqrt(2.0);

// Returns a copy of the mesh, so the same builder can go on to another line while the test still
// holds this one.
Mesh build(ILineBuilder& builder, const std::vector<Point>& points) {
    builder.start();
    for (const Point& p : points) {
        builder.addPoint(p);
    }
    builder.end();
    const LineDrawing drawing = builder.result();
    EXPECT_EQ(drawing.size(), 1u);
    return std::get<Mesh>(drawing.front());
}

// One expected vertex. The mesh itself keeps x, y pairs and u, v pairs in two flat lists, so
// vertex i is found at 2 * i and 2 * i + 1 in both.
struct Vertex {
    double x, y, u, v;
};

void expectMesh(const Mesh& mesh, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                const char* what) {
    ASSERT_EQ(mesh.vertices.size(), 2 * vertices.size()) << what;
    ASSERT_EQ(mesh.uvDatas.size(), 2 * vertices.size()) << what;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[2 * i], vertices[i].x, 1e-9) << what << " x of " << i;
        EXPECT_NEAR(mesh.vertices[2 * i + 1], vertices[i].y, 1e-9) << what << " y of " << i;
        EXPECT_NEAR(mesh.uvDatas[2 * i], vertices[i].u, 1e-9) << what << " u of " << i;
        EXPECT_EQ(mesh.uvDatas[2 * i + 1], vertices[i].v) << what << " v of " << i;
    }
    EXPECT_EQ(mesh.indices, indices) << what;
}

// With y growing downwards this turns right. Both legs are 10 long, so the corner lies at half the
// length, u = 0.5.
const std::vector<Point> rightTurn = {{0, 0}, {10, 0}, {10, 10}};

TEST(LineMeshBuilderTest, MiterJoint) {
    LineMeshBuilder builder(4);
    // With half the thickness being 2, the edges meet at (12, -2) outside and (8, 2) inside. The
    // end pair appears twice even without a cap, so four pairs make three quads of six indices,
    // the last of them without area.
    expectMesh(build(builder, rightTurn),
               {{0, -2, 0, 0},
                {0, 2, 0, 1},
                {12, -2, 0.5, 0},
                {8, 2, 0.5, 1},
                {12, 10, 1, 0},
                {8, 10, 1, 1},
                {12, 10, 1, 0},
                {8, 10, 1, 1}},
               {2, 1, 0, 3, 1, 2, 4, 3, 2, 5, 3, 4, 6, 5, 4, 7, 5, 6}, "miter");
}

TEST(LineMeshBuilderTest, BevelJoint) {
    LineMeshBuilder builder(4, LineMeshBuilder::JOINT_BEVEL);
    // The upper edge is the outer one and is cut from (10, -2) to (12, 0), which is 2 * root2
    // long; with the two legs of 10 that is about 22.83. Its u values are shares of this length,
    // about 0.44 and 0.56 at the cut, while the inner corner keeps 0.5.
    const double top = 20 + 2 * root2;
    // Compared with the miter there is one more vertex, 4, and one more triangle, 4, 3, 2, which
    // fills the cut corner.
    expectMesh(build(builder, rightTurn),
               {{0, -2, 0, 0},
                {0, 2, 0, 1},
                {10, -2, 10 / top, 0},
                {8, 2, 0.5, 1},
                {12, 0, (10 + 2 * root2) / top, 0},
                {12, 10, 1, 0},
                {8, 10, 1, 1},
                {12, 10, 1, 0},
                {8, 10, 1, 1}},
               {2, 1, 0, 3, 1, 2, 4, 3, 2, 5, 3, 4, 6, 3, 5, 7, 6, 5, 8, 6, 7}, "bevel");
}

TEST(LineMeshBuilderTest, RoundJointAddsArcPoints) {
    LineMeshBuilder builder(4, LineMeshBuilder::JOINT_ROUND);
    const Mesh mesh = build(builder, rightTurn);
    ASSERT_EQ(mesh.vertices.size(), 2u * 10);
    // The outer points lie on a circle of radius 2 round the turning point (10, 0), the middle one
    // at 45 degrees.
    const std::vector<Point> corner = {{10, -2}, {10 + root2, -root2}, {12, 0}};
    // The inner corner takes index 3, between the first arc point and the rest, so the arc has the
    // indices 2, 4 and 5.
    const std::size_t at[] = {2, 4, 5};
    for (std::size_t i = 0; i < corner.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[2 * at[i]], corner[i].x, 1e-9) << i;
        EXPECT_NEAR(mesh.vertices[2 * at[i] + 1], corner[i].y, 1e-9) << i;
        EXPECT_EQ(mesh.uvDatas[2 * at[i] + 1], 0) << i;
    }
    // A fan of two triangles round the inner corner (vertex 3).
    const std::vector<int> fan(mesh.indices.begin() + 6, mesh.indices.begin() + 12);
    EXPECT_EQ(fan, (std::vector<int>{4, 3, 2, 5, 3, 4}));
}

TEST(LineMeshBuilderTest, LeftTurnPutsTheInnerCornerOnTop) {
    LineMeshBuilder builder(4, LineMeshBuilder::JOINT_BEVEL);
    const Mesh mesh = build(builder, {{0, 0}, {10, 0}, {10, -10}});
    // The mirror image of the right turn: the inner corner (8, -2) is now on the upper edge with v
    // = 0, and the two bevel points are on the lower edge with v = 1. The checks start at vertex
    // 2, past the starting pair.
    const std::vector<Point> expected = {{8, -2}, {10, 2}, {12, 0}};
    const double v[] = {0, 1, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[2 * (i + 2)], expected[i].x, 1e-9) << i;
        EXPECT_NEAR(mesh.vertices[2 * (i + 2) + 1], expected[i].y, 1e-9) << i;
        EXPECT_EQ(mesh.uvDatas[2 * (i + 2) + 1], v[i]) << i;
    }
}

TEST(LineMeshBuilderTest, CapsTakeTheirShareOfTheTexture) {
    LineMeshBuilder builder(4, LineMeshBuilder::JOINT_MITER, LineMeshBuilder::ENDING_CAPS, 2, 3, 10);
    const Mesh mesh = build(builder, {{0, 0}, {10, 0}});
    // The caps lie outside the given points: 2 before x = 0 and 3 after x = 10. They take 2 / 10
    // and 3 / 10 of u, and the body is spread over what remains, from 0.2 to 0.7.
    const double xs[] = {-2, -2, 0, 0, 10, 10, 10, 10, 13, 13};
    const double us[] = {0, 0, 0.2, 0.2, 0.7, 0.7, 0.7, 0.7, 1, 1};
    ASSERT_EQ(mesh.vertices.size(), 20u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(mesh.vertices[2 * i], xs[i], 1e-12) << i;
        EXPECT_NEAR(mesh.uvDatas[2 * i], us[i], 1e-12) << i;
    }
}

TEST(LineMeshBuilderTest, ClosedSquareMakesFiveSlices) {
    LineMeshBuilder builder(2, LineMeshBuilder::JOINT_MITER, LineMeshBuilder::ENDING_CLOSED);
    const Mesh mesh = build(builder, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_EQ(mesh.vertices.size(), 2u * 10);
    // The ring begins at the second point and comes back to it. Position (10, 0) is needed twice
    // because it has u = 0 at the start and u = 1 at the close.
    const std::vector<Point> centres = {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}};
    for (std::size_t s = 0; s < centres.size(); ++s) {
        // A slice is a pair of vertices, so four numbers. At a miter the outer and inner corner
        // lie evenly round the given point, so their mean is that point.
        const double cx = (mesh.vertices[4 * s] + mesh.vertices[4 * s + 2]) / 2;
        const double cy = (mesh.vertices[4 * s + 1] + mesh.vertices[4 * s + 3]) / 2;
        EXPECT_NEAR(cx, centres[s].x, 1e-9) << "slice " << s;
        EXPECT_NEAR(cy, centres[s].y, 1e-9) << "slice " << s;
        EXPECT_NEAR(mesh.uvDatas[4 * s], 0.25 * s, 1e-12) << "top u of slice " << s;
    }
}

TEST(LineMeshBuilderTest, StraightAndRepeatedPointsAddNoVertex) {
    LineMeshBuilder builder(4);
    const Mesh plain = build(builder, {{0, 0}, {20, 0}});
    // In turn: a point on the straight, a repeated first point, a repeated middle point and a
    // repeated last point. The builder is used again for each, so start must also clear what the
    // line before left behind.
    for (const std::vector<Point>& points :
         {std::vector<Point>{{0, 0}, {10, 0}, {20, 0}}, std::vector<Point>{{0, 0}, {0, 0}, {20, 0}},
          std::vector<Point>{{0, 0}, {10, 0}, {10, 0}, {20, 0}},
          std::vector<Point>{{0, 0}, {20, 0}, {20, 0}}}) {
        const Mesh mesh = build(builder, points);
        EXPECT_EQ(mesh.vertices, plain.vertices) << ::testing::PrintToString(points.size());
        EXPECT_EQ(mesh.indices, plain.indices);
    }
    // A point that exactly reverses the direction is dropped like a straight one.
    const Mesh reversed = build(builder, {{0, 0}, {20, 0}, {5, 0}});
    EXPECT_EQ(reversed.vertices.size(), plain.vertices.size());
}

TEST(LineMeshBuilderTest, DegenerateLinesGiveAnEmptyOrFiniteMesh) {
    for (const std::int32_t ending : {LineMeshBuilder::ENDING_CAPS, LineMeshBuilder::ENDING_CLOSED}) {
        LineMeshBuilder builder(4, LineMeshBuilder::JOINT_ROUND, ending);
        // Neither no points nor one point repeated gives a direction, so there is nothing to build
        // a band from, whatever the ending.
        EXPECT_TRUE(build(builder, {}).vertices.empty());
        EXPECT_TRUE(build(builder, {{5, 5}, {5, 5}, {5, 5}}).vertices.empty());
    }
    LineMeshBuilder closed(4, LineMeshBuilder::JOINT_MITER, LineMeshBuilder::ENDING_CLOSED);
    // Points on one straight line are dropped, and a closed line has no end points to fall back
    // on, so no slice remains.
    EXPECT_TRUE(build(closed, {{0, 0}, {10, 0}, {20, 0}}).vertices.empty()) << "a ring without a bend";

    // The layouts' endingLength 0 repeats each end point; the band keeps its width.
    LineMeshBuilder bevel(4, LineMeshBuilder::JOINT_BEVEL);
    const Mesh repeated = build(bevel, {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}});
    const Mesh single = build(bevel, rightTurn);
    EXPECT_EQ(repeated.vertices, single.vertices);

    // With the trailing arguments all 0, a division by one of them would show up as an infinity or
    // NaN in the lists checked below.
    LineMeshBuilder noSteps(4, LineMeshBuilder::JOINT_ROUND, LineMeshBuilder::ENDING_CAPS, 0, 0, 0, 0);
    const Mesh mesh = build(noSteps, rightTurn);
    for (const double value : mesh.vertices) {
        EXPECT_TRUE(std::isfinite(value));
    }
    for (const double value : mesh.uvDatas) {
        EXPECT_TRUE(std::isfinite(value));
    }
}

TEST(LineMeshBuilderTest, EarlierResultsSurviveTheNextLine) {
    LineMeshBuilder builder(4);
    builder.start();
    for (const Point& p : rightTurn) {
        builder.addPoint(p);
    }
    builder.end();
    const LineDrawing first = builder.result();
    build(builder, {{0, 0}, {50, 50}});
    // The right turn has eight vertices, so 16 numbers; the shorter second line must not have
    // changed the drawing taken before it.
    EXPECT_EQ(std::get<Mesh>(first.front()).vertices.size(), 16u);
}

TEST(ShearedLineMeshBuilderTest, VerticalEdgesAndUAlongX) {
    ShearedLineMeshBuilder builder(4);
    // The edges are moved straight up and down by 2, whatever the slope, and u is the share of the
    // x extent: 10 / 20 = 0.5. Unlike the other builder this one does not repeat the end pair, so
    // three pairs give two quads.
    expectMesh(build(builder, {{0, 0}, {10, 5}, {20, 5}}),
               {{0, -2, 0, 0}, {0, 2, 0, 1}, {10, 3, 0.5, 0}, {10, 7, 0.5, 1}, {20, 3, 1, 0}, {20, 7, 1, 1}},
               {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}, "sheared");
    // The x extent is 0 here, so u cannot be a share of it and is 0 throughout.
    const Mesh vertical = build(builder, {{5, 0}, {5, 10}});
    for (std::size_t i = 0; i < vertical.uvDatas.size(); i += 2) {
        EXPECT_EQ(vertical.uvDatas[i], 0) << "no length along x";
    }
}

TEST(HairLineBuilderTest, OneMoveThenLines) {
    HairLineBuilder builder;
    builder.start();
    for (const Point& p : rightTurn) {
        builder.addPoint(p);
    }
    builder.end();
    const LineDrawing drawing = builder.result();
    ASSERT_EQ(drawing.size(), 1u);
    const LinePath& path = std::get<LinePath>(drawing.front());
    EXPECT_EQ(path.commands, (std::vector<int>{LinePath::MOVE_TO, LinePath::LINE_TO, LinePath::LINE_TO}));
    // Two numbers per command, in the order of the points.
    EXPECT_EQ(path.data, (std::vector<double>{0, 0, 10, 0, 10, 10}));
    builder.start();
    builder.end();
    // A start without points must clear the path of the line before. The drawing still holds one
    // path, which is empty.
    EXPECT_TRUE(std::get<LinePath>(builder.result().front()).commands.empty());
}

} // namespace
} // namespace slot::line
