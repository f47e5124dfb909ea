/*
 * The demo is driven through its stage as a window would drive it: pointer or key input starts a
 * spin, advanceTo moves the time on, and the rendered stage is compared with a stored picture. The
 * stops come from a seed, which is what makes a fixed picture possible.
 */
#include "reel-demo/ReelDemo.h"

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/input/KeyInput.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerInput.h"

namespace reeldemo {
namespace {

platform::display::BitmapDataPtr picture(const ReelDemo& demo) {
    // Each call draws into a new bitmap of the stage's size, so a picture taken earlier can be
    // kept and compared with a later one.
    auto target = std::make_shared<platform::display::BitmapData>(demo.stage()->stageWidth(),
                                                                  demo.stage()->stageHeight(), false, 0);
    platform::display::Renderer().renderStage(*demo.stage(), *target);
    return target;
}

int changedPixels(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // A comparison adds 0 or 1, and there is no tolerance, so the slightest difference in
            // colour counts. The bounds are those of a, so b must be at least as large.
            changed += a.getPixel32(x, y) != b.getPixel32(x, y);
        }
    }
    return changed;
}

// Pairs a way of asking for a spin with the name that failure messages show.
struct Input {
    const char* name;
    void (*give)(ReelDemo&);
};

void click(ReelDemo& demo) {
    platform::input::PointerInput pointer(demo.stage());
    // This is the middle of a cell: two pitches past the margin reach the third reel, and 1.5 cell
    // heights reach its second row. Both tests have at least three reels, so the point lies on a
    // reel in each.
    const double x = ReelDemo::MARGIN + 2 * ReelDemo::REEL_PITCH + ReelDemo::CELL_WIDTH / 2;
    const double y = ReelDemo::MARGIN + 1.5 * ReelDemo::CELL_HEIGHT;
    pointer.press(x, y);
    pointer.release(x, y);
}

void space(ReelDemo& demo) {
    platform::input::KeyInput(demo.stage()).keyDown(platform::input::Keyboard::SPACE);
}

// The window's own path: input on the stage starts a spin to seeded stops, the reels land on
// them and the win shows; the same seed gives the same picture however the spin was asked for.
TEST(ReelDemo, AClickOrAKeySpinsOnceAndTheReelsLandOnTheSeededStops) {
    for (const Input& input : {Input{"click", click}, Input{"key", space}}) {
        // A new demo for each kind of input starts from the same seed, so both runs must end in
        // the same stored picture.
        ReelDemo demo(VELBROOK_ASSETS "/art/reels", 5, 7);
        const platform::display::BitmapDataPtr atRest = picture(demo);
        input.give(demo);
        ASSERT_TRUE(demo.spinning()) << input.name;
        // Input while the reels spin is ignored: a second spin would draw other stops.
        demo.advanceTo(200);
        click(demo);
        space(demo);
        demo.advanceTo(4000);
        EXPECT_FALSE(demo.spinning()) << input.name;
        EXPECT_NE(demo.stops(), std::vector<std::int32_t>(5, 0)) << input.name;
        const platform::display::BitmapDataPtr landed = picture(demo);
        EXPECT_TRUE(platform::display::testing::matchesGolden(*landed, "reel_demo_after_input_spin", 2))
            << input.name;
        // The stored picture shows how the spin ended, and only the comparison with the picture
        // taken before the input shows that anything changed.
        EXPECT_GT(changedPixels(*atRest, *landed), 10000) << input.name << ": the reels moved";
    }
}

TEST(ReelDemo, TheBackKeySpinsNothingAndANewSpinEndsTheWinThatStillShows) {
    ReelDemo demo(VELBROOK_ASSETS "/art/reels", 3, 7);
    platform::input::KeyInput(demo.stage()).keyDown(platform::input::Keyboard::BACK);
    EXPECT_FALSE(demo.spinning());
    click(demo);
    demo.advanceTo(3500);
    ASSERT_FALSE(demo.spinning());
    // The reels have landed but the win of the clicked spin still shows. This spin goes to fixed
    // stops and brings no win of its own, so the stored picture can match only if the old win has
    // gone.
    demo.spin({0, 0, 0}, 500, {});
    demo.advanceTo(6000);
    EXPECT_FALSE(demo.spinning());
    EXPECT_TRUE(
        platform::display::testing::matchesGolden(*picture(demo), "reel_demo_three_reels_at_zero", 2));
}

} // namespace
} // namespace reeldemo
