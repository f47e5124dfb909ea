/*
 * Checks how display objects place, measure and hit-test themselves, using small scenes whose
 * expected numbers can be worked out by hand. Objects are moved, scaled, turned or clipped through
 * their setters and then asked for bounds, matrices or hits. Rectangles and matrices are compared
 * within 1e-9, since rotation brings in rounding. The last test drives the drawing commands
 * directly, with no display object around them.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

} // namespace

TEST(DisplayObjectTest, BoundsFollowNestedTransformsIntoAnySpace) {
    auto root = std::make_shared<Sprite>();
    auto holder = std::make_shared<Sprite>();
    holder->setX(100);
    holder->setY(50);
    holder->setScaleX(2);
    auto shape = box(0, 0, 10, 20);
    shape->setX(5);
    shape->setRotation(90);
    root->addChild(holder);
    holder->addChild(shape);

    expectRect(shape->getBounds(shape.get()), {0, 0, 10, 20});
    // A turn of 90 degrees sends (x, y) to (-y, x), so the 10 by 20 box spans -20..0 by 0..10, and
    // the shape's x of 5 moves that to -15..5.
    expectRect(shape->getBounds(holder.get()), {-15, 0, 20, 10});
    // The holder doubles x and then adds 100, so -15..5 becomes 70..110, while y only moves down
    // by 50.
    expectRect(shape->getBounds(root.get()), {70, 50, 40, 10});
    expectRect(holder->getBounds(nullptr), {70, 50, 40, 10});
    EXPECT_NEAR(holder->width(), 40, 1e-9);
    EXPECT_NEAR(shape->globalToLocal(shape->localToGlobal({3, 4})).x, 3, 1e-9);
}

TEST(DisplayObjectTest, SettingWidthAndHeightScales) {
    auto shape = box(0, 0, 50, 20);
    // A size is set through the scale: 100 over a drawn width of 50 gives 2, and 10 over a height
    // of 20 gives 0.5.
    shape->setWidth(100);
    shape->setHeight(10);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(30); // nothing to scale: unchanged
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayObjectTest, RotationIsNormalisedAndMatrixRoundTrips) {
    auto shape = box(0, 0, 1, 1);
    struct Case {
        double in, out;
    };
    // Angles are reported above -180 and up to 180: 270 less 360 is -90, and -180 comes back as
    // 180.
    for (const Case c : {Case{270, -90}, Case{-180, 180}, Case{540, 180}, Case{45, 45}}) {
        shape->setRotation(c.in);
        EXPECT_DOUBLE_EQ(shape->rotation(), c.out) << c.in;
    }
    shape->setX(3);
    shape->setScaleX(-2);
    shape->setScaleY(0.5);
    shape->setRotation(30);
    const Matrix m = shape->matrix();
    auto copy = box(0, 0, 1, 1);
    copy->setMatrix(m);
    const Matrix back = copy->matrix();
    // The matrices are compared, not scale and rotation, because one matrix has several readings:
    // scales -2 and 0.5 at 30 degrees equal 2 and -0.5 at -150.
    EXPECT_NEAR(back.a, m.a, 1e-9);
    EXPECT_NEAR(back.b, m.b, 1e-9);
    EXPECT_NEAR(back.c, m.c, 1e-9);
    EXPECT_NEAR(back.d, m.d, 1e-9);
    EXPECT_NEAR(back.tx, 3, 1e-9);
}

TEST(DisplayObjectTest, ClipRectCutsBoundsAndHits) {
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(box(0, 0, 100, 100));
    sprite->setClipRect(Rectangle{10, 10, 20, 20});
    expectRect(sprite->getBounds(sprite.get()), {10, 10, 20, 20});
    // Both points lie in the child's box; only the clip, 10..30 each way, tells them apart.
    EXPECT_TRUE(sprite->hitTestPoint(15, 15, true));
    EXPECT_FALSE(sprite->hitTestPoint(50, 50, true));
}

TEST(DisplayObjectTest, ShapeHitTestSeesTheDrawnPathNotJustTheBox) {
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0);
    ring->graphics().drawCircle(50, 50, 50);
    ring->graphics().drawCircle(50, 50, 20); // even-odd: a hole
    ring->graphics().endFill();
    ring->setX(100);
    struct Case {
        const char* what;
        double x, y;
        bool bounds, shape;
    };
    // The ring stands at x 100, so (110, 50) is 40 from its centre, between the radii 20 and 50,
    // and (103, 3) is about 66 away.
    for (const Case c :
         {Case{"on the ring", 110, 50, true, true}, Case{"in the hole", 150, 50, true, false},
          Case{"box corner off the circle", 103, 3, true, false}, Case{"outside", 150, 150, false, false}}) {
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, false), c.bounds) << c.what;
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, true), c.shape) << c.what;
    }
}

TEST(DisplayObjectTest, HitTestWithShapeFlagLooksThroughVisibleChildrenOnly) {
    auto sprite = std::make_shared<Sprite>();
    auto shown = box(0, 0, 10, 10);
    auto hidden = box(20, 0, 10, 10);
    hidden->setVisible(false);
    sprite->addChild(shown);
    sprite->addChild(hidden);
    EXPECT_TRUE(sprite->hitTestPoint(5, 5, true));
    EXPECT_FALSE(sprite->hitTestPoint(25, 5, true));
    EXPECT_TRUE(sprite->hitTestPoint(25, 5, false)); // bounds include hidden children
}

TEST(DisplayObjectTest, GraphicsBoundsCoverStrokesTrianglesAndOpenFills) {
    Graphics g;
    g.lineStyle(4, 0);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    // A stroke 4 wide reaches 2 beyond the line on each side and past both ends.
    expectRect(g.bounds(), {-2, -2, 14, 4});
    g.clear();
    g.beginFill(0);
    g.drawTriangles({0, 0, 10, 0, 0, 30}, {0, 1, 2});
    g.drawRect(-5, 0, 1, 1); // fill left open
    expectRect(g.bounds(), {-5, 0, 15, 30});
    // Inside the triangle x/10 + y/30 stays below 1: (2, 2) gives about 0.27, (9, 25) about 1.73.
    EXPECT_TRUE(g.hitTest({2, 2}));
    EXPECT_FALSE(g.hitTest({9, 25}));
}
