/*
 * Checks how WindowTurn picks a window rectangle when the content changes between portrait and
 * landscape. A WindowTurn keeps state between follow calls, so each case replays a whole history:
 * the opened window, the player's resize, then the turns, each fed the rectangle the last one
 * returned.
 */
#include "platform/window/WindowTurn.h"

#include "platform/window/StageViewport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace platform::window {

// GoogleTest finds this by argument-dependent lookup, so it must stay in WindowRect's namespace.
void PrintTo(const WindowRect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

namespace {

// The phone's portrait stage; its content turned for landscape shows 1136 x 640.
constexpr int STAGE_WIDTH = 640;
constexpr int STAGE_HEIGHT = 1136;
const WindowRect SCREEN{0, 0, 1920, 1080};

struct Turn {
    int contentTurn;
    WindowRect expected;
};

struct TurnsCase {
    const char* what;
    int openedTurn;
    WindowRect opened;
    // Where the player dragged the window's edges to before the turns.
    WindowRect resized;
    // Traced for the second case: 900 x 500 at 760,100 has its middle at 1210,350, so upright it
    // would start at y -100 and is moved to 0. The middle is now 1210,450, so lying down again it
    // starts at y 200, not 100.
    std::vector<Turn> turns;
};

TEST(WindowTurn, TheWindowTakesTheContentsOrientationAtThePlayersSize) {
    const TurnsCase cases[] = {
        {"a landscape game's window made portrait, then the portrait menu, then a landscape game",
         90,
         {600, 340, 720, 400},
         {600, 340, 400, 720},
         {{0, {600, 340, 400, 720}}, {90, {440, 500, 720, 400}}}},
        {"the portrait menu's window made landscape, then a landscape game and the menu again",
         0,
         {760, 100, 400, 720},
         {760, 100, 900, 500},
         {{90, {760, 100, 900, 500}}, {0, {960, 0, 500, 900}}, {90, {760, 200, 900, 500}}}},
        {"a large landscape window stands up cut to the screen and lies down whole again",
         90,
         {0, 0, 1136, 640},
         {0, 0, 1800, 1000},
         {{0, {400, 0, 1000, 1080}}, {90, {0, 40, 1800, 1000}}}},
        {"a window the player left alone turns about its middle and comes back where it was",
         0,
         {760, 100, 400, 720},
         {760, 100, 400, 720},
         {{90, {600, 260, 720, 400}}, {0, {760, 100, 400, 720}}}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        WindowTurn turn;
        const StageViewport opened(STAGE_WIDTH, STAGE_HEIGHT, 1, 1, entry.openedTurn);
        // The result is not needed; the call tells turn how the window was opened. The resize
        // after it is not announced, so the next follow has to notice it.
        turn.follow(entry.opened, opened.shownWidth(), opened.shownHeight(), SCREEN);
        WindowRect window = entry.resized;
        for (const auto& step : entry.turns) {
            const StageViewport content(STAGE_WIDTH, STAGE_HEIGHT, 1, 1, step.contentTurn);
            window = turn.follow(window, content.shownWidth(), content.shownHeight(), SCREEN);
            EXPECT_EQ(window, step.expected) << "turned to " << step.contentTurn;
            // The content is as large as the window can show it: laid the other way it would be smaller.
            const StageViewport shown(STAGE_WIDTH, STAGE_HEIGHT, window.width, window.height,
                                      step.contentTurn);
            const StageViewport across(STAGE_WIDTH, STAGE_HEIGHT, window.height, window.width,
                                       step.contentTurn);
            // In the third case 1000 x 1080 shows the portrait content at 1080 / 1136, about 0.95;
            // laid across, 1000 / 1136 gives only 0.88.
            EXPECT_GE(shown.scale(), across.scale()) << "turned to " << step.contentTurn;
        }
    }
}

TEST(WindowTurn, WithoutAKnownScreenTheWindowOnlyStaysOffTheNegativeSide) {
    WindowTurn turn;
    // The empty screen rectangle must not cut the size to nothing. The middle 210,370 puts a 720 x
    // 400 window at -150,170, and x is raised to 0.
    const WindowRect window = turn.follow({10, 10, 400, 720}, 1136, 640, {});
    EXPECT_EQ(window, (WindowRect{0, 170, 720, 400}));
}

} // namespace
} // namespace platform::window
