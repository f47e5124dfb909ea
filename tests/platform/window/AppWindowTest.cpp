// The app's window on SDL's off-screen video driver (no display needed): how it follows the
// content's turns once the player has resized it.

#include "platform/window/AppWindow.h"

#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace platform::window {
namespace {

class AppWindowTest : public ::testing::Test {
protected:
    AppWindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL's own renderer: a GL driver's start-up allocations would stay past the leak check.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }

    void SetUp() override {
        std::string error;
        window = AppWindow::open(stage, application, device, error);
        ASSERT_TRUE(window) << "no off-screen window: " << error;
    }

    SDL_Window* sdlWindow() const { return SDL_GetWindowFromID(window->windowId()); }
    std::pair<int, int> size() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        return {width, height};
    }
    void turnTo(int degrees) {
        stage->setContentTurn(degrees);
        window->frame();
    }

    display::StagePtr stage = std::make_shared<display::Stage>(640, 1136);
    app::NativeApplication application{"test"};
    app::DeviceFacts device;
    std::unique_ptr<AppWindow> window;
};

TEST_F(AppWindowTest, AResizedWindowKeepsTheContentsOrientationAcrossTurns) {
    window->frame();
    const auto [openedWidth, openedHeight] = size();
    ASSERT_LT(openedWidth, openedHeight) << "the portrait stage opens a portrait window";

    turnTo(90);
    EXPECT_EQ(size(), std::make_pair(openedHeight, openedWidth)) << "a landscape game lies across";
    // The player stands the landscape game's window up.
    SDL_SetWindowSize(sdlWindow(), 400, 720);
    window->frame();
    turnTo(0);
    EXPECT_EQ(size(), std::make_pair(400, 720)) << "the portrait menu keeps the upright window";
    turnTo(90);
    EXPECT_EQ(size(), std::make_pair(720, 400)) << "the next landscape game lies across again";
}

} // namespace
} // namespace platform::window
