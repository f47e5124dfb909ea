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
        const StageViewport viewport(640, 1136, entry.windowWidth, entry.windowHeight);
        EXPECT_DOUBLE_EQ(viewport.x(), entry.x);
        EXPECT_DOUBLE_EQ(viewport.y(), entry.y);
        EXPECT_DOUBLE_EQ(viewport.width(), entry.width);
        EXPECT_DOUBLE_EQ(viewport.height(), entry.height);
    }
}

TEST(StageViewport, MapsWindowPointsToStagePoints) {
    const StageViewport viewport(640, 1136, 1000, 568);
    const auto centre = viewport.toStage(500, 284);
    EXPECT_DOUBLE_EQ(centre.x, 320);
    EXPECT_DOUBLE_EQ(centre.y, 568);
    const auto onTheBar = viewport.toStage(10, 10);
    EXPECT_LT(onTheBar.x, 0);

    const StageViewport minimised(640, 1136, 0, 0);
    EXPECT_DOUBLE_EQ(minimised.scale(), 0);
    EXPECT_LT(minimised.toStage(0, 0).x, 0);
}

} // namespace
} // namespace platform::window
