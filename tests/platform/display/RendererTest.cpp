#include "GoldenImage.h"
#include "ScratchPath.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageSnapshot.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace platform::display;
using platform::display::testing::matchesGolden;

namespace {

std::shared_ptr<Shape> rect(double w, double h, std::uint32_t color, double alpha = 1) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    return shape;
}

BitmapDataPtr render(const Stage& stage) {
    auto target = std::make_shared<BitmapData>(stage.stageWidth(), stage.stageHeight(), true, 0);
    Renderer renderer;
    renderer.renderStage(stage, *target);
    return target;
}

// A 16 × 16 checkerboard texture of 4-pixel squares, red and blue.
BitmapDataPtr checker() {
    auto texture = std::make_shared<BitmapData>(16, 16, false, 0xFFFF0000);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if ((x / 4 + y / 4) % 2) {
                texture->setPixel(x, y, 0x0000FF);
            }
        }
    }
    return texture;
}

} // namespace

TEST(RendererTest, NestedTransformsAlphaAndColorTransform) {
    auto stage = std::make_shared<Stage>(160, 120);
    stage->setColor(0xF0F0F0);
    auto outer = std::make_shared<Sprite>();
    outer->setX(80);
    outer->setY(60);
    outer->setRotation(30);
    outer->setScaleX(1.5);
    stage->addChild(outer);
    auto inner = std::make_shared<Sprite>();
    inner->setX(-30);
    inner->setY(-20);
    inner->setAlpha(0.5); // a faded group: the overlap must not show through
    outer->addChild(inner);
    inner->addChild(rect(40, 40, 0x0000FF));
    auto overlap = rect(40, 40, 0x00AA00);
    overlap->setX(20);
    overlap->setY(10);
    inner->addChild(overlap);
    auto tinted = rect(30, 20, 0xFFFFFF);
    tinted->setX(-40);
    tinted->setY(25);
    ColorTransform tint;
    tint.setColor(0xCC2200);
    tint.alphaMultiplier = 0.8;
    tinted->setColorTransform(tint);
    outer->addChild(tinted);
    auto hidden = rect(200, 200, 0);
    hidden->setVisible(false);
    stage->addChild(hidden);

    EXPECT_TRUE(matchesGolden(*render(*stage), "nested_transforms"));
}

TEST(RendererTest, BlurredAndGlowingShapes) {
    auto stage = std::make_shared<Stage>(200, 100);
    stage->setColor(0x202020);
    auto blurred = std::make_shared<Shape>();
    blurred->graphics().beginFill(0xFFCC00);
    blurred->graphics().drawCircle(50, 50, 25);
    blurred->graphics().endFill();
    blurred->setFilters({std::make_shared<BlurFilter>(10, 10, 3)});
    stage->addChild(blurred);
    auto glowing = rect(50, 40, 0x3366FF);
    glowing->setX(125);
    glowing->setY(30);
    glowing->setFilters({std::make_shared<GlowFilter>(0xFF00FF, 1, 12, 12, 2, 2)});
    stage->addChild(glowing);

    EXPECT_TRUE(matchesGolden(*render(*stage), "blur_and_glow"));
}

TEST(RendererTest, TexturedTriangleMeshAndBitmapFill) {
    auto stage = std::make_shared<Stage>(160, 100);
    auto mesh = std::make_shared<Shape>();
    auto& g = mesh->graphics();
    // A band bent in the middle: two quads of two triangles each, wound both ways.
    g.beginBitmapFill(checker(), {}, false, false);
    g.drawTriangles({10, 20, 10, 60, 70, 10, 70, 50, 130, 40, 130, 80}, {0, 1, 2, 2, 1, 3, 2, 3, 4, 5, 4, 3},
                    {0, 0, 0, 1, 0.5, 0, 0.5, 1, 1, 0, 1, 1});
    g.endFill();
    stage->addChild(mesh);
    auto tiled = std::make_shared<Shape>();
    tiled->graphics().beginBitmapFill(checker(), Matrix::scaling(0.5, 0.5), true);
    tiled->graphics().drawRect(0, 0, 40, 12);
    tiled->graphics().endFill();
    tiled->setY(85);
    stage->addChild(tiled);

    EXPECT_TRUE(matchesGolden(*render(*stage), "triangle_mesh"));
}

TEST(RendererTest, MaskClipRectAndBitmapsShowOnlyTheirParts) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto picture = std::make_shared<Bitmap>(checker());
    picture->setScaleX(6);
    picture->setScaleY(6);
    stage->addChild(picture);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0);
    circle->graphics().drawCircle(50, 50, 30);
    circle->graphics().endFill();
    stage->addChild(circle);
    picture->setMask(circle);

    BitmapDataPtr out = render(*stage);
    EXPECT_EQ(out->getPixel32(50, 50) >> 24, 0xFFu);
    EXPECT_EQ(out->getPixel(2, 2), 0xFFFFFFu);   // outside the mask: stage colour
    EXPECT_EQ(out->getPixel(50, 50), 0xFF0000u); // the texture, not the black of the mask

    picture->setMask(nullptr);
    picture->setClipRect(Rectangle{0, 0, 4, 4});
    out = render(*stage);
    EXPECT_EQ(out->getPixel(2, 2), 0xFF0000u);
    EXPECT_EQ(out->getPixel(30, 30), 0x000000u); // the circle, drawn again now that it is no mask
    EXPECT_EQ(out->getPixel(90, 10), 0xFFFFFFu);
}

TEST(RendererTest, SnapshotWritesWhatTheStageShowsAsPng) {
    auto stage = std::make_shared<Stage>(20, 10);
    stage->setColor(0x112233);
    auto shape = rect(5, 5, 0xFF0000);
    shape->setX(10);
    stage->addChild(shape);
    const std::string path = platform::display::testing::scratchPath("snapshot.png");
    ASSERT_TRUE(StageSnapshot::writePng(*stage, path));
    const auto back = BitmapData::readPng(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 20);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(back->getPixel32(12, 2), 0xFFFF0000u);
    std::remove(path.c_str());
    EXPECT_FALSE(StageSnapshot::writePng(*stage, "/nonexistent-dir/shot.png"));
}
