/*
 * Checks what the renderer puts on the screen, in three ways. Whole scenes are compared with
 * stored pictures, single pixels are read where the colour can be told in advance, and scenes
 * drawn by a renderer that lives through many frames are compared with a reference drawing. The
 * last kind guards the pictures the renderer keeps between frames: a script of changes runs step
 * by step on one stage, and after each step the kept result must match the reference, exactly or
 * within the step's tolerance.
 */
#include "platform/display/GoldenImage.h"
#include "platform/display/InPlaceWrites.h"
#include "platform/display/ScratchPath.h"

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
#include <functional>

using namespace platform::display;
using platform::display::testing::matchesGolden;

namespace {

std::shared_ptr<Shape> rect(double w, double h, std::uint32_t color, double alpha = 1) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color, alpha);
    // The rectangle's corner is at the shape's own origin, so position and turn come only from the
    // object's setters.
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    return shape;
}

BitmapDataPtr render(const Stage& stage) {
    // The target starts fully transparent and the renderer is new on each call. Nothing from an
    // earlier frame can show, which also makes this the fresh reference for the test of kept
    // layers.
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
            // Whole squares are counted: pixel (5, 2) gives 1 + 0, which is odd and blue, and (5,
            // 6) gives 1 + 1, which is even and red.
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
    // The two squares share the area 20..40 by 10..40. Fading them one by one would let the blue
    // show through the green there.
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
    // It is larger than the stage and added last, so drawing it by mistake would turn the whole
    // picture black.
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
    // The circle ends at x 75 and this one starts at 125, which leaves 50 pixels between them for
    // the blur and the glow to spread.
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
    // The third list gives a texture position for each of the six points, as fractions of the
    // texture. Points 2 and 3 lie at half its width and are shared by both quads, so the left quad
    // shows the left half, the right quad the other, and they meet without a jump.
    g.drawTriangles({10, 20, 10, 60, 70, 10, 70, 50, 130, 40, 130, 80}, {0, 1, 2, 2, 1, 3, 2, 3, 4, 5, 4, 3},
                    {0, 0, 0, 1, 0.5, 0, 0.5, 1, 1, 0, 1, 1});
    g.endFill();
    stage->addChild(mesh);
    auto tiled = std::make_shared<Shape>();
    // At half scale the 16-pixel texture makes tiles of 8, so the 40 by 12 strip repeats it five
    // times across and one and a half times down.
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
    // Six times 16 is 96 pixels, so stage pixel (50, 50) falls on texture pixel (8, 8), which is
    // red.
    picture->setScaleX(6);
    picture->setScaleY(6);
    stage->addChild(picture);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0);
    circle->graphics().drawCircle(50, 50, 30);
    circle->graphics().endFill();
    stage->addChild(circle);
    // The circle stays a child of the stage, but as a mask it must no longer be painted itself.
    picture->setMask(circle);

    BitmapDataPtr out = render(*stage);
    EXPECT_EQ(out->getPixel32(50, 50) >> 24, 0xFFu);
    EXPECT_EQ(out->getPixel(2, 2), 0xFFFFFFu);   // outside the mask: stage colour
    EXPECT_EQ(out->getPixel(50, 50), 0xFF0000u); // the texture, not the black of the mask

    picture->setMask(nullptr);
    // The clip is in the picture's own coordinates, so 4 by 4 covers 24 by 24 on the stage: (2, 2)
    // is inside and (30, 30) is not.
    picture->setClipRect(Rectangle{0, 0, 4, 4});
    out = render(*stage);
    EXPECT_EQ(out->getPixel(2, 2), 0xFF0000u);
    // This point is about 28 from the circle's centre, just inside its radius of 30.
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
    // The square covers 10..15 by 0..5 on the stage, so (12, 2) lies well inside it.
    EXPECT_EQ(back->getPixel32(12, 2), 0xFFFF0000u);
    std::remove(path.c_str());
    // A path that can't be written must come back as false, not as an exception or a success.
    EXPECT_FALSE(StageSnapshot::writePng(*stage, "/nonexistent-dir/shot.png"));
}

namespace {

// Strokes of every kind over one another, a fill, a hairline and a stroke kept in stage pixels.
void drawLines(Graphics& g, double shift) {
    g.beginFill(0x3050A0, 0.5);
    g.drawRect(10, 10, 120, 40);
    g.endFill();
    for (int line = 0; line < 20; ++line) {
        g.lineStyle(line % 3 == 0 ? 5 : 2.5, 0xFF2020 + line * 0x000B0D, line % 4 == 0 ? 0.6 : 1, false,
                    line == 7 ? "none" : "normal", line % 2 ? "round" : "none",
                    line % 5 == 0 ? "miter" : "round");
        // Only the starting points move with shift, so another value makes a different drawing,
        // not the same one in another place.
        g.moveTo(0, 20 + line * 4 + shift);
        g.lineTo(60, 60 - line * 2);
        g.lineTo(120, 25 + line * 3);
        g.lineTo(180, 70 - line);
    }
    g.lineStyle(0, 0xFFFFFF);
    g.moveTo(0, 0);
    g.lineTo(180, 90);
}

std::vector<std::uint32_t> pixelsOf(const BitmapData& picture) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels are stored row by row, so two pictures of equal size can be compared index by
            // index.
            pixels.push_back(picture.getPixel32(x, y));
        }
    }
    return pixels;
}

} // namespace

// A drawing cached as a bitmap is laid from the picture kept of it; what shows must be what
// drawing it each frame shows, wherever it stands, after it moves and after it changes: within
// two levels of a channel, as far as laying one picture of overlapping anti-aliased strokes
// rounds apart from laying stroke after stroke, and exactly where the clip cuts the drawing,
// which is then drawn each time.
TEST(RendererTest, ADrawingCachedAsABitmapShowsWhatDrawingItShows) {
    // Each step sets the whole placement afresh. The drawing commands are sent again only when
    // shift changes, and tolerance is the largest difference allowed in a channel.
    struct Step {
        const char* name;
        double x, y, scale, rotation;
        double shift;
        int tolerance;
    };
    // The order matters: the second step repeats the first, so that the kept picture is used, and
    // the moves after it start from that picture. At scale 1.5 and x 150 the lines reach x 420 on
    // a stage 260 wide, so the edge cuts them.
    const Step steps[] = {{"whole pixels", 20, 30, 1, 0, 0, 2},
                          {"the same frame again, from the picture", 20, 30, 1, 0, 0, 2},
                          {"moved by whole pixels", 33, 12, 1, 0, 0, 2},
                          {"within a pixel", 20.25, 30.6, 1, 0, 0, 2},
                          {"scaled", 10, 20, 1.2, 0, 0, 2},
                          {"turned", 60, 10, 1, 20, 0, 2},
                          {"cut by the stage's edge", 150, 30, 1.5, 0, 0, 0},
                          {"drawn anew", 20, 30, 1, 0, 3, 2}};
    auto plainStage = std::make_shared<Stage>(260, 200);
    auto cachedStage = std::make_shared<Stage>(260, 200);
    auto plain = std::make_shared<Shape>();
    auto cached = std::make_shared<Shape>();
    cached->setCacheAsBitmap(true);
    // Both stages get the same backdrop under the drawing. Its round edge and two colours make
    // errors in blending the half-transparent fill and soft stroke edges visible.
    for (const auto& [stage, shape] : {std::pair{plainStage, plain}, std::pair{cachedStage, cached}}) {
        stage->setColor(0x204020);
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginFill(0xC0A060);
        backdrop->graphics().drawCircle(130, 100, 90);
        backdrop->graphics().endFill();
        stage->addChild(backdrop);
        stage->addChild(shape);
    }
    // The renderers live through all steps; new ones for each step would have no kept picture to
    // get wrong.
    Renderer plainRenderer;
    Renderer cachedRenderer;
    BitmapData plainTarget(260, 200, false, 0);
    BitmapData cachedTarget(260, 200, false, 0);
    // No step uses -1, so the first one is sure to draw.
    double shift = -1;
    for (const Step& step : steps) {
        // Drawing again on each step would give the cached shape a new drawing every time, and the
        // steps that should show the kept picture would no longer test it.
        if (step.shift != shift) {
            for (const auto& shape : {plain, cached}) {
                shape->graphics().clear();
                drawLines(shape->graphics(), step.shift);
            }
            shift = step.shift;
        }
        for (const auto& shape : {plain, cached}) {
            shape->setX(step.x);
            shape->setY(step.y);
            shape->setScaleX(step.scale);
            shape->setScaleY(step.scale);
            shape->setRotation(step.rotation);
        }
        plainRenderer.renderStage(*plainStage, plainTarget);
        cachedRenderer.renderStage(*cachedStage, cachedTarget);
        const std::vector<std::uint32_t> expected = pixelsOf(plainTarget);
        const std::vector<std::uint32_t> actual = pixelsOf(cachedTarget);
        int worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            for (int shiftBits = 0; shiftBits < 32; shiftBits += 8) {
                // The shift binds tighter than the mask, so one byte is taken from each pixel and
                // compared as int, which can go below zero.
                worst = std::max(worst, std::abs(int(expected[i] >> shiftBits & 0xFF) -
                                                 int(actual[i] >> shiftBits & 0xFF)));
            }
        }
        EXPECT_LE(worst, step.tolerance) << step.name;
    }
}

// An opaque picture is laid without blending; the pixels must be those of laying the same
// pixels as a picture with alpha, however it is placed, smoothed, faded, clipped or filled.
TEST(RendererTest, AnOpaquePictureShowsWhatTheSamePixelsWithAlphaShow) {
    // The clip is set on the parent and stays upright while the picture turns. asFill shows the
    // picture through a shape's repeated fill in place of a Bitmap.
    struct Placement {
        const char* name;
        double x, y, scale, rotation, alpha;
        bool smoothing;
        std::optional<Rectangle> clip;
        bool asFill;
    };
    const Placement placements[] = {
        {"whole pixels", 12, 9, 1, 0, 1, false, std::nullopt, false},
        {"within a pixel, smoothed", 12.4, 9.7, 1, 0, 1, true, std::nullopt, false},
        {"scaled and smoothed", 5, 3, 1.7, 0, 1, true, std::nullopt, false},
        {"turned", 60, 2, 1, 25, 1, true, std::nullopt, false},
        {"faded", 12, 9, 1, 0, 0.55, false, std::nullopt, false},
        {"under a clip within pixels", 12, 9, 1, 0, 1, false, Rectangle{3.3, 4.6, 50.5, 31.2}, false},
        {"as a repeated fill", 7.5, 6, 1.2, 10, 1, true, std::nullopt, true}};
    const auto opaque = std::make_shared<BitmapData>(64, 40, false, 0xFF203040);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 64; ++x) {
            // No channel spills into the next: the largest values are 63 * 4 = 252, 39 * 6 = 234
            // and 63 * 3 = 189.
            opaque->setPixel(x, y, static_cast<std::uint32_t>(x * 4 << 16 | y * 6 << 8 | (x ^ y) * 3));
        }
    }
    const auto withAlpha = std::make_shared<BitmapData>(64, 40, true, 0);
    // The copy holds the same opaque pixels in a picture that can carry alpha, so the kind of
    // picture is the only difference between the two runs.
    withAlpha->copyPixels(*opaque, opaque->rect(), {0, 0});
    for (const Placement& p : placements) {
        std::vector<std::uint32_t> shown[2];
        int index = 0;
        for (const auto& picture : {opaque, withAlpha}) {
            auto stage = std::make_shared<Stage>(140, 100);
            stage->setColor(0x906030);
            // A parent carries the clip so that a Bitmap and a filled shape are clipped the same
            // way, in coordinates their own scale and turn don't affect.
            auto holder = std::make_shared<Sprite>();
            if (p.clip) {
                holder->setClipRect(*p.clip);
            }
            DisplayObjectPtr object;
            if (p.asFill) {
                auto shape = std::make_shared<Shape>();
                shape->graphics().beginBitmapFill(picture, Matrix{}, true, p.smoothing);
                // The area is larger than the 64 by 40 picture, so the fill has to repeat both
                // ways and the seams are compared too.
                shape->graphics().drawRect(0, 0, 100, 70);
                shape->graphics().endFill();
                object = shape;
            } else {
                object = std::make_shared<Bitmap>(picture, p.smoothing);
            }
            object->setX(p.x);
            object->setY(p.y);
            object->setScaleX(p.scale);
            object->setScaleY(p.scale);
            object->setRotation(p.rotation);
            object->setAlpha(p.alpha);
            holder->addChild(object);
            stage->addChild(holder);
            BitmapData target(140, 100, false, 0);
            // A new renderer for each picture keeps the first run from leaving anything for the
            // second.
            Renderer().renderStage(*stage, target);
            shown[index++] = pixelsOf(target);
        }
        // The match must be exact; no rounding difference is allowed, even for the smoothed, faded
        // and clipped placements.
        EXPECT_EQ(shown[0], shown[1]) << p.name;
    }
}

// A filtered or tinted layer and a textured drawing cached as a bitmap are laid from the
// pictures kept of them while nothing they are made of changes; after each change what shows
// must be exactly what a renderer that keeps nothing shows.
TEST(RendererTest, KeptLayersAndTexturedDrawingsShowWhatDrawingThemAfreshShows) {
    auto stage = std::make_shared<Stage>(240, 180);
    stage->setColor(0x203040);
    auto group = std::make_shared<Sprite>();
    auto body = rect(60, 40, 0xC08020);
    // One texture fills both the patch in the group and the cached mesh, so a single write to it
    // must reach a filtered layer and a kept drawing.
    auto texture = checker();
    auto patch = std::make_shared<Shape>();
    patch->graphics().beginBitmapFill(texture);
    patch->graphics().drawRect(0, 0, 16, 16);
    patch->graphics().endFill();
    patch->setX(10);
    patch->setY(10);
    group->addChild(body);
    group->addChild(patch);
    // The glow is held in a variable as well as in the group's filters, so that a later step can
    // change its colour without telling the group.
    auto glow = std::make_shared<GlowFilter>(0x40FF40, 1, 6, 6, 2, 2);
    group->setFilters({glow, std::make_shared<BlurFilter>(1, 1, 1)});
    group->setX(30);
    group->setY(40);
    auto line = std::make_shared<Shape>();
    line->setCacheAsBitmap(true);
    line->graphics().beginBitmapFill(texture, {}, false, true);
    line->graphics().drawTriangles({0, 0, 60, 10, 0, 30, 60, 40}, {0, 1, 2, 1, 3, 2},
                                   {0, 0, 1, 0, 0, 1, 1, 1});
    line->graphics().endFill();
    line->setX(150);
    line->setY(100);
    stage->addChild(group);
    stage->addChild(line);
    // Drawn in the place of the two above once those are hidden, they take the slots left free.
    auto other = std::make_shared<Sprite>();
    other->addChild(rect(30, 50, 0x8020C0));
    other->setFilters({std::make_shared<GlowFilter>(0xFFFF40, 1, 4, 4, 2, 1)});
    other->setX(60);
    auto otherLine = std::make_shared<Shape>();
    otherLine->setCacheAsBitmap(true);
    otherLine->graphics().lineStyle(2, 0x40C0FF);
    otherLine->graphics().lineTo(50, 30);
    otherLine->setX(150);
    otherLine->setY(100);
    const auto swap = [&](const DisplayObjectPtr& out, const DisplayObjectPtr& in) {
        stage->removeChild(out);
        // The new object goes in at the bottom, so after both swaps the order of the two is
        // reversed. That does no harm, as the reference is drawn from the same stage.
        stage->addChildAt(in, 0);
    };

    // Changes add up: each step works on the stage as the one before left it, so moving a step
    // changes what the later ones test. The repeated second frame gives the renderer a chance to
    // use what it kept before anything changes.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the first frame", [] {}},
        {"the same frame again", [] {}},
        {"moved by whole pixels", [&] { group->setX(41); }},
        {"moved within a pixel", [&] { group->setY(40.4); }},
        {"scaled", [&] { group->setScaleX(1.3); }},
        {"a child drawn anew", [&] { body->graphics().drawRect(50, 30, 20, 20); }},
        {"a child faded", [&] { patch->setAlpha(0.5); }},
        {"a child added", [&] { group->addChild(rect(10, 10, 0x2020FF)); }},
        {"its filter changed in place", [&] { glow->color = 0xFF4040; }},
        {"tinted",
         [&] {
             group->setColorTransform({1, 0.5, 0.5, 1, 40, 0, 0, 0});
         }},
        {"the fills' picture changed",
         [&] {
             // Only the texture's pixels change. Neither the patch nor the mesh is touched, so the
             // renderer has to notice it from the picture.
             texture->fillRect({0, 0, 8, 8}, 0xFF00FF00);
         }},
        {"cut by the stage's edge", [&] { group->setX(200); }},
        {"hidden",
         [&] {
             // A whole frame is drawn with neither object before others take their place, and both
             // must then come back with their own picture.
             group->setVisible(false);
             line->setVisible(false);
         }},
        {"others in the places left free",
         [&] {
             swap(group, other);
             swap(line, otherLine);
         }},
        {"shown again",
         [&] {
             swap(other, group);
             swap(otherLine, line);
             group->setVisible(true);
             line->setVisible(true);
         }},
    };
    Renderer kept;
    BitmapData keptTarget(240, 180, false, 0);
    for (const auto& [name, change] : steps) {
        change();
        // The same target is used for all frames and must be fully repainted, or the remains of an
        // earlier step would show.
        kept.renderStage(*stage, keptTarget);
        // The vectors are compared inside EXPECT_TRUE, so a failure names the step and doesn't
        // list pixel values.
        EXPECT_TRUE(pixelsOf(keptTarget) == pixelsOf(*render(*stage))) << name;
    }
}

// A picture turned by quarter turns or mirrored at its own size is laid from a turned copy kept
// of it; whatever the turn, fade, clip or picture, and after the picture changes, what shows must
// be exactly what sampling the picture through the turn shows. Scaled or within a pixel, the
// picture is sampled as before.
TEST(RendererTest, ATurnedPictureKeptTurnedShowsWhatSamplingItThroughTheTurnShows) {
    // The holder can turn too, so the turn that counts is the sum along the parents, not the
    // bitmap's own.
    struct Placement {
        const char* name;
        double x, y, scaleX, scaleY, rotation, holderRotation, alpha;
        bool opaque;
        std::optional<Rectangle> clip;
    };
    // Positions make up for where a turn throws the picture: the 48 by 30 picture turned by 90
    // degrees at x 70 covers 40..70 by 5..53. Inside the turned holder two quarter turns make a
    // half turn, which covers 42..90 by -10..20, so the stage's top edge cuts it as well.
    const Placement placements[] = {
        {"a quarter turn", 70, 5, 1, 1, 90, 0, 1, false, std::nullopt},
        {"three quarters", 10, 70, 1, 1, 270, 0, 1, false, std::nullopt},
        {"half a turn", 80, 60, 1, 1, 180, 0, 1, false, std::nullopt},
        {"mirrored", 75, 10, -1, 1, 0, 0, 1, false, std::nullopt},
        {"turned inside a turned holder", 20, -90, 1, 1, 90, 90, 1, false, std::nullopt},
        {"turned, opaque", 70, 5, 1, 1, 90, 0, 1, true, std::nullopt},
        {"turned and faded", 70, 5, 1, 1, 90, 0, 0.45, false, std::nullopt},
        {"turned under a clip within pixels", 70, 5, 1, 1, 90, 0, 1, false,
         Rectangle{30.4, 12.7, 30.5, 41.2}},
        {"turned and scaled", 90, 5, 1.5, 1.5, 90, 0, 1, false, std::nullopt},
        {"turned within a pixel", 70.3, 5.6, 1, 1, 90, 0, 1, false, std::nullopt},
    };
    for (const Placement& p : placements) {
        auto picture = std::make_shared<BitmapData>(48, 30, !p.opaque, 0);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 48; ++x) {
                picture->setPixel32(
                    x, y,
                    static_cast<std::uint32_t>((x * 5 + y) << 24 | x * 5 << 16 | y * 8 << 8 | (x ^ y) * 7));
            }
        }
        auto stage = std::make_shared<Stage>(120, 100);
        stage->setColor(0x406080);
        // This sprite sits between the stage and the holder so that the reference can draw the
        // whole content without the stage.
        auto root = std::make_shared<Sprite>();
        auto holder = std::make_shared<Sprite>();
        holder->setRotation(p.holderRotation);
        if (p.clip) {
            holder->setClipRect(*p.clip);
        }
        auto bitmap = std::make_shared<Bitmap>(picture, true);
        bitmap->setX(p.x);
        bitmap->setY(p.y);
        bitmap->setScaleX(p.scaleX);
        bitmap->setScaleY(p.scaleY);
        bitmap->setRotation(p.rotation);
        bitmap->setAlpha(p.alpha);
        holder->addChild(bitmap);
        root->addChild(holder);
        stage->addChild(root);

        // One renderer serves all steps of a placement, so the copy kept from the first frame is
        // still there when the picture changes.
        Renderer kept;
        BitmapData keptTarget(120, 100, false, 0);
        const auto sampled = [&] {
            // The reference draws straight into a picture and not through renderStage. Its
            // starting colour must equal the stage's, or the empty areas would differ.
            BitmapData target(120, 100, false, 0x406080);
            target.draw(*root);
            return pixelsOf(target);
        };
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"the first frame", [] {}},
            {"the same frame again", [] {}},
            {"the picture changed",
             [&] {
                 // The pixels change inside the same picture object, so a turned copy found by the
                 // picture's identity alone would be out of date.
                 picture->fillRect({5, 3, 20, 10}, 0x80FF2000);
             }},
            {"another picture", [&] { bitmap->setBitmapData(picture->clone()); }},
        };
        for (const auto& [step, change] : steps) {
            // The change comes before both drawings, and sampled reads the bitmap as it stands at
            // the call, so both show the same state.
            change();
            kept.renderStage(*stage, keptTarget);
            EXPECT_TRUE(pixelsOf(keptTarget) == sampled()) << p.name << ", " << step;
        }
    }
}

// A kept filtered layer is laid only where it shows something; where thin lines cross a wide
// layer, what shows must still be exactly what laying the whole layer fresh shows, faded or not.
TEST(RendererTest, AKeptLayerLaidWhereItShowsShowsWhatLayingItWholeShows) {
    auto stage = std::make_shared<Stage>(200, 160);
    stage->setColor(0x305070);
    auto root = std::make_shared<Sprite>();
    auto backdrop = rect(200, 160, 0x305070);
    // The two thin lines cross a layer about 180 by 145, most of which stays empty; these are the
    // parts that laying may leave out.
    auto lines = std::make_shared<Shape>();
    lines->graphics().lineStyle(3, 0xF0C040);
    lines->graphics().moveTo(5, 5);
    lines->graphics().lineTo(190, 150);
    lines->graphics().moveTo(10, 140);
    lines->graphics().lineTo(180, 20);
    lines->setFilters({std::make_shared<GlowFilter>(0xFF2020, 1, 4, 4, 2, 1)});
    // Turned by 90 degrees and moved to x 170, a point (x, y) lands at (170 - y, x). The first
    // line's end (190, 150) comes to (20, 190), below the stage's 160, so the layer is also cut by
    // the edge.
    lines->setRotation(90);
    lines->setX(170);
    root->addChild(backdrop);
    root->addChild(lines);
    stage->addChild(root);

    // The last step goes on from the pen's position at (180, 20), so it adds a third stroke to the
    // lines and must replace the kept layer.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the first frame", [] {}},
        {"the same frame again", [] {}},
        {"faded", [&] { lines->setAlpha(0.6); }},
        {"drawn anew", [&] { lines->graphics().lineTo(20, 150); }},
    };
    Renderer kept;
    BitmapData keptTarget(200, 160, false, 0);
    for (const auto& [name, change] : steps) {
        change();
        kept.renderStage(*stage, keptTarget);
        // The starting colour repeats the stage's, as the content is drawn here without the stage.
        BitmapData whole(200, 160, false, 0x305070);
        whole.draw(*root);
        EXPECT_TRUE(pixelsOf(keptTarget) == pixelsOf(whole)) << name;
    }
}

// Whatever writes a picture's pixels where they are, the next frame shows them as they are now,
// straight, turned, mirrored, in a kept layer or filling a kept drawing.
TEST(RendererTest, EveryInPlaceWriteOfAPictureShowsOnTheNextFrameHoweverItIsLaid) {
    using platform::display::testing::noisePicture;
    // The picture under test is made with seed 3, so one with seed 90 brings in other pixels when
    // it is copied or drawn.
    const BitmapDataPtr other = noisePicture(false, 90);
    const auto shape = rect(12, 9, 0x20C040);
    // Each write depends on the frame number, 1 to 3, because the helper also fails a write that
    // leaves the frame looking as before. A new kind of write has to move or change colour with
    // the frame in a place that shows.
    platform::display::testing::expectEveryFrameShowsEachWrite({
        {"a pixel set",
         [](BitmapData& p, int frame) { p.setPixel32(3 + frame, 4, 0xFF000000u | (frame * 0x403020u)); }},
        {"a rectangle filled",
         [](BitmapData& p, int frame) {
             // Both the place and the red channel move on: at frame 3 the red is 0x10 + 3 * 0x30 =
             // 0xA0, still within its byte.
             p.fillRect({2.0 * frame, 3, 9, 7}, 0xFF102030u + frame * 0x300000u);
         }},
        {"pixels copied in",
         [other](BitmapData& p, int frame) {
             p.copyPixels(*other, {3.0 * frame, 0, 20, 12}, {4, 5});
         }},
        {"pixels copied within",
         [](BitmapData& p, int frame) {
             // Source and target are the same picture and share rows 8 and 9, so the copy overlaps
             // itself.
             p.copyPixels(p, {0, 0, 20, 10}, {2.0 * frame, 8}, true);
         }},
        {"a display object drawn in",
         [shape](BitmapData& p, int frame) { p.draw(*shape, Matrix::translation(3.0 * frame, 2)); }},
        {"a picture drawn in",
         [other](BitmapData& p, int frame) { p.draw(*other, Matrix::translation(-5.0 * frame, 1)); }},
        {"filtered in place",
         [](BitmapData& p, int frame) {
             p.applyFilter(p, p.rect(), {0, 0}, BlurFilter(2.0 * frame, 2, 1));
         }},
        {"rows written",
         [](BitmapData& p, int frame) {
             const BitmapData::PixelWrite pixels = p.writePixels();
             // Starting at the frame number and going in threes, the frames write rows 1, 4, 7,
             // then 2, 5, 8, then 3, 6, 9 and so on, so each one reaches rows the earlier ones
             // left alone.
             for (int y = frame; y < pixels.height(); y += 3) {
                 std::fill(pixels.row(y), pixels.row(y) + pixels.width(), 0xFF000000u | (y * 0x0A0B0Cu));
             }
         }},
        {"painted with Cairo",
         [](BitmapData& p, int frame) {
             // The painting object ends with the lambda, before the next frame is drawn.
             const BitmapData::Painting painting = p.paint();
             cairo_set_source_rgb(painting.context(), 0.2 * frame, 0.9, 0.1);
             // The angle runs a little past a full turn, 6.3 against about 6.283, so the disc
             // closes. Its centre moves from x 14 to 18 to 22.
             cairo_arc(painting.context(), 10 + 4 * frame, 12, 6, 0, 6.3);
             cairo_fill(painting.context());
         }},
    });
}
