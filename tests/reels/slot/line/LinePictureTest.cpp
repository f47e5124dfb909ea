/*
 * Renders five win lines through the whole display path and compares the picture with a stored
 * golden image. The layout and the band texture go into a textured graphic, render() puts that
 * graphic on a stage and draws the stage into a bitmap. The two tests differ in the mesh builder
 * alone, so a difference between their pictures comes from the meshes.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineMeshBuilder.h"
#include "reels/slot/line/LineVerticalOffsetLayoutFactory.h"
#include "reels/slot/line/ShearedLineMeshBuilder.h"
#include "reels/slot/line/SimpleTexturedLineGraphic.h"

namespace slot::line {
namespace {

using platform::display::BitmapData;

// Five lines over five reels of three floors, laid apart where they share a start floor.
std::shared_ptr<const ILayout> fiveLines() {
    LineVerticalOffsetLayoutFactory factory(3, 70, 50, 30, 6, false);
    return factory.create(
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}});
}

// A band texture: dark edges, a light middle, and a colour that changes along u.
std::shared_ptr<BitmapData> bandTexture() {
    auto texture = std::make_shared<BitmapData>(32, 8, false, 0xFF000000);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool edge = y == 0 || y == 7;
            const std::uint32_t red = edge ? 0x40 : 0xFF;
            // The green value rises from 0 to 31 * 8 = 248, so it stays within its byte.
            const std::uint32_t green = edge ? 0x20 : static_cast<std::uint32_t>(x * 8);
            texture->setPixel32(x, y, 0xFF000000 | red << 16 | green << 8 | 0x30);
        }
    }
    return texture;
}

std::shared_ptr<BitmapData> render(const std::shared_ptr<ILineGraphic>& graphic) {
    auto stage = std::make_shared<platform::display::Stage>(360, 160);
    stage->setColor(0x202040);
    const auto object = graphic->displayObject();
    // The lines run in x from -30 to 4 * 70 + 30 = 310. Moved by 40 they cover 10 to 350, which
    // leaves 10 pixels free at either side of the stage.
    object->setX(40);
    object->setY(30);
    stage->addChild(object);
    // Selects all lines and makes the graphic draw them; this has to come before the stage is
    // rendered, or the picture would show no lines.
    LineGraphic::showLine(*graphic, true, -1);
    auto target = std::make_shared<BitmapData>(stage->stageWidth(), stage->stageHeight(), true, 0);
    platform::display::Renderer renderer;
    renderer.renderStage(*stage, *target);
    return target;
}

TEST(LinePictureTest, FiveLinesAsBevelledMeshes) {
    const auto graphic = std::make_shared<SimpleTexturedLineGraphic>(
        bandTexture(), true, std::make_shared<LineMeshBuilder>(8, LineMeshBuilder::JOINT_BEVEL), fiveLines());
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(graphic), "win_lines_mesh"));
}

TEST(LinePictureTest, FiveLinesAsShearedMeshes) {
    const auto graphic = std::make_shared<SimpleTexturedLineGraphic>(
        bandTexture(), true, std::make_shared<ShearedLineMeshBuilder>(8), fiveLines());
    EXPECT_TRUE(platform::display::testing::matchesGolden(*render(graphic), "win_lines_sheared"));
}

} // namespace
} // namespace slot::line
