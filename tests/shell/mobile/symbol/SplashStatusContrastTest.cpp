#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/view/StartMenuMediator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mobile::symbol {
namespace {

double luminance(std::uint32_t rgb) {
    const auto channel = [](std::uint32_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The splash's status reads in both of its colours, the white of "Connecting..." and the red of
// "Login failed...", wherever its letters stand on the screen the failure is shown on.
TEST(SplashStatusContrastTest, TheStatusReadsInWhiteAndInRedOnTheFailureScreen) {
    StartMenuSymbols::setFolder(std::string(VELBROOK_ASSETS) + "/art/startmenu");
    const auto splash = std::dynamic_pointer_cast<platform::display::MovieClip>(
        StartMenuSymbols::create(StartMenuSymbols::SPLASH_SCREEN));
    ASSERT_NE(splash, nullptr);
    splash->gotoAndStop(1);
    const auto status =
        std::dynamic_pointer_cast<platform::display::TextField>(splash->getChildByName("status"));
    ASSERT_NE(status, nullptr);
    status->setText("");
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(splash);
    platform::display::BitmapData picture(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, picture);
    // The ground under the middle of the status line, where "Login failed..." stands.
    const int top = static_cast<int>(status->y()) + 8;
    const int bottom = static_cast<int>(status->y() + status->height()) - 8;
    for (const std::uint32_t colour : {view::StartMenuMediator::white, view::StartMenuMediator::red}) {
        for (int x = 200; x <= 440; x += 20) {
            for (int y = top; y <= bottom; y += 4) {
                EXPECT_GE(contrast(colour, picture.getPixel(x, y)), 3.0)
                    << std::hex << colour << " at " << std::dec << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace mobile::symbol
