// Every game in a window, as a player watches it spin: the frames the window presents, through
// the same code that fills the window's texture (SDL's off-screen video driver, no display
// needed), against the stage drawn afresh at the same instant.

#include "e2e/DevServerFixture.h"
#include "e2e/StartMenuAppSupport.h"
#include "platform/display/StageSnapshot.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/window/AppWindow.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace e2e {
namespace {

using platform::display::BitmapData;

struct WindowGame {
    const char* name;
    const char* contentId;
};

void PrintTo(const WindowGame& game, std::ostream* out) {
    *out << game.name;
}

// Frames after SPIN that are looked at: the reels turn for more than a second in every game,
// so these 0.2 to 0.8 s lie well inside the turning.
constexpr int FIRST_LOOKED_AT = 12;
constexpr int LAST_LOOKED_AT = 48;

// Where two pictures first differ in colour, or "" when they show the same.
std::string firstDifference(const BitmapData& shown, const BitmapData& expected) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (shown.getPixel(x, y) != expected.getPixel(x, y)) {
                std::ostringstream where;
                where << "at (" << x << ", " << y << ") " << std::hex << shown.getPixel(x, y)
                      << " presented, " << expected.getPixel(x, y) << " drawn afresh";
                return where.str();
            }
        }
    }
    return "";
}

class WindowFramesTest : public DevServerFixture, public ::testing::WithParamInterface<WindowGame> {
protected:
    WindowFramesTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL's own renderer: a GL driver's start-up allocations would stay past the leak check.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    ~WindowFramesTest() override {
        window.reset();
        app.reset();
    }

    platform::random::SeededRandom random{7};
    platform::random::CurrentRandom currentRandom{random};
    std::unique_ptr<StartMenuApp> app;
    std::unique_ptr<platform::window::AppWindow> window;
};

TEST_P(WindowFramesTest, EveryPresentedFrameWhileTheReelsTurnIsNewAndShowsWhatTheStageShows) {
    const auto& game = GetParam();
    ASSERT_TRUE(startServer({}));
    app =
        std::make_unique<StartMenuApp>(HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort},
                                       StartMenuApp::Clock::AheadOfRealTime);
    ASSERT_TRUE(app->startFunGame(game.contentId)) << game.name << " was not shown";
    std::string error;
    window = platform::window::AppWindow::open(app->sharedStage(), app->application(), app->device(), error);
    ASSERT_TRUE(window) << "no off-screen window: " << error;
    ASSERT_TRUE(app->runUntil([this] { return app->gameAtIdle(); }));

    // The window presents once a frame, after the stage's own frame, as the app's loop has it.
    int framesSinceSpin = -1;
    int looked = 0;
    std::shared_ptr<BitmapData> previous;
    auto& scheduler = platform::loop::CurrentScheduler::get();
    const auto presenting = scheduler.addFrameListener([&] {
        window->frame();
        if (framesSinceSpin < 0 || ++framesSinceSpin < FIRST_LOOKED_AT || framesSinceSpin > LAST_LOOKED_AT) {
            return;
        }
        ++looked;
        const BitmapData& presented = *window->shownPicture();
        EXPECT_EQ(firstDifference(presented, *platform::display::StageSnapshot::capture(app->stage())), "")
            << game.name << ", frame " << framesSinceSpin << " after SPIN";
        if (previous) {
            EXPECT_NE(firstDifference(presented, *previous), "")
                << game.name << ", frame " << framesSinceSpin
                << " after SPIN presents the frame before again";
        }
        previous = presented.clone();
    });
    framesSinceSpin = 0;
    app->invoke(common::actions::BrivaneActionCreator::START);
    EXPECT_TRUE(app->runUntil([&] { return framesSinceSpin > LAST_LOOKED_AT; }));
    scheduler.removeFrameListener(presenting);
    EXPECT_EQ(looked, LAST_LOOKED_AT - FIRST_LOOKED_AT + 1);
    EXPECT_TRUE(app->finishRound()) << game.name << ": the round did not end";
}

// The four portrait games and the four landscape ones, which draw their content turned.
INSTANTIATE_TEST_SUITE_P(Games, WindowFramesTest,
                         ::testing::Values(WindowGame{"Quintel", "9"}, WindowGame{"Astrevo", "17"},
                                           WindowGame{"Velkara", "29"}, WindowGame{"Lorimont", "30"},
                                           WindowGame{"Pyrelle", "16"}, WindowGame{"Cindral", "10"},
                                           WindowGame{"Vorrick", "12"}, WindowGame{"Halvane", "6"}),
                         [](const ::testing::TestParamInfo<WindowGame>& info) { return info.param.name; });

} // namespace
} // namespace e2e
