/*
 * Checks how a 640 x 1136 stage is fitted into a window and how window points map back to the
 * stage, first upright, then with the content turned by 90 degrees. The scale is the smaller of
 * the two window-to-stage ratios, and what is left over becomes equal bars on both sides. Drawing
 * and pointer mapping have to agree on these numbers.
 */
#include "platform/window/StageViewport.h"

#include <gtest/gtest.h>

namespace platform::window {
namespace {

TEST(StageViewport, FitsTheStageKeepingItsAspect) {
    const struct {
        const char* what;
        int windowWidth;
        int windowHeight;
        double x, y, width, height;
    } cases[] = {
        {"the design size", 640, 1136, 0, 0, 640, 1136},
        {"half size", 320, 568, 0, 0, 320, 568},
        {"landscape: bars left and right", 1920, 1136, 640, 0, 640, 1136},
        {"too wide and short", 1000, 568, 340, 0, 320, 568},
        {"narrow: bars above and below", 320, 1136, 0, 284, 320, 568},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // For 1000 x 568 the ratios are 1.5625 and 0.5; 0.5 wins, the width becomes 320 and each
        // bar (1000 - 320) / 2 = 340.
        const StageViewport viewport(640, 1136, entry.windowWidth, entry.windowHeight);
        EXPECT_DOUBLE_EQ(viewport.x(), entry.x);
        EXPECT_DOUBLE_EQ(viewport.y(), entry.y);
        EXPECT_DOUBLE_EQ(viewport.width(), entry.width);
        EXPECT_DOUBLE_EQ(viewport.height(), entry.height);
    }
}

TEST(StageViewport, MapsWindowPointsToStagePoints) {
    const StageViewport viewport(640, 1136, 1000, 568);
    // (500 - 340) / 0.5 = 320 across and 284 / 0.5 = 568 down.
    const auto centre = viewport.toStage(500, 284);
    EXPECT_DOUBLE_EQ(centre.x, 320);
    EXPECT_DOUBLE_EQ(centre.y, 568);
    const auto onTheBar = viewport.toStage(10, 10);
    EXPECT_LT(onTheBar.x, 0);

    // A window without area has scale 0; toStage must still answer, with a point off the stage,
    // instead of dividing by it.
    const StageViewport minimised(640, 1136, 0, 0);
    EXPECT_DOUBLE_EQ(minimised.scale(), 0);
    EXPECT_LT(minimised.toStage(0, 0).x, 0);
}

TEST(StageViewport, ShowsAStageTurnedForLandscapeUprightInALandscapeRectangle) {
    const struct {
        const char* what;
        int windowWidth;
        int windowHeight;
        // pictureX and pictureY place the stage's picture before it is rotated about its middle,
        // so they may lie outside the window: in 1136 x 640 the middle is 568,320, giving 568 -
        // 320 = 248 and 320 - 568 = -248.
        double x, y, width, height, pictureX, pictureY;
    } cases[] = {
        {"the landscape design size", 1136, 640, 0, 0, 1136, 640, 248, -248},
        {"half size", 568, 320, 0, 0, 568, 320, 124, -124},
        {"a portrait window: bars above and below", 568, 1136, 0, 408, 568, 320, 124, 284},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const StageViewport viewport(640, 1136, entry.windowWidth, entry.windowHeight, 90);
        EXPECT_DOUBLE_EQ(viewport.x(), entry.x);
        EXPECT_DOUBLE_EQ(viewport.y(), entry.y);
        EXPECT_DOUBLE_EQ(viewport.width(), entry.width);
        EXPECT_DOUBLE_EQ(viewport.height(), entry.height);
        EXPECT_DOUBLE_EQ(viewport.pictureX(), entry.pictureX);
        EXPECT_DOUBLE_EQ(viewport.pictureY(), entry.pictureY);
        EXPECT_DOUBLE_EQ(viewport.pictureAngle(), -90);
    }
    EXPECT_DOUBLE_EQ(StageViewport(640, 1136, 640, 1136).pictureAngle(), 0);
}

TEST(StageViewport, MapsTheWindowOfATurnedStageBackToStagePoints) {
    const StageViewport viewport(640, 1136, 568, 320, 90);
    const struct {
        const char* what;
        double windowX, windowY, stageX, stageY;
    } cases[] = {
        {"the player's top left is the stage's top right", 0, 0, 640, 0},
        {"the player's bottom left is the stage's top left", 0, 320, 0, 0},
        {"the player's top right is the stage's bottom right", 568, 0, 640, 1136},
        {"the centre stays", 284, 160, 320, 568},
        {"a point to the player's right lies lower on the stage", 100, 300, 40, 200},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // At scale 0.5 the axes swap: stage x is 640 - 2 * windowY and stage y is 2 * windowX, so
        // 100,300 gives 40,200.
        const auto at = viewport.toStage(entry.windowX, entry.windowY);
        EXPECT_DOUBLE_EQ(at.x, entry.stageX);
        EXPECT_DOUBLE_EQ(at.y, entry.stageY);
    }
}

} // namespace
} // namespace platform::window
