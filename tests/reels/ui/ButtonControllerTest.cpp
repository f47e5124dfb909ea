/*
 * Drives a button with a simulated pointer and a hand-advanced clock and checks which frame it
 * asks its clip to show. Pointer moves and presses go through the stage to the clip, the button
 * turns them into a look, and the fixture's state setter records the frame number. Frames 1 to 4
 * are up, over, down and disabled, and 5 to 8 are the same looks while active. The last tests
 * build their own clips to check the default setter and the hit area.
 */
#include "reels/ui/ButtonController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

namespace ui {
namespace {

using platform::display::MovieClip;
using platform::display::MovieClipPtr;
using platform::input::MouseEvent;

// An 8-frame button clip, 40 × 40 at (100, 100) on a 300 × 300 stage, with a second spot to
// drag to at (10, 10). The state setter records each frame it is given.
struct ButtonFixture : ::testing::Test {
    // The order of the members matters. The scheduler must exist before it is made current, the
    // stage before the pointer and makeClip() use it, and the frame list before the button, whose
    // constructor already reports a frame. Destruction runs backwards, so the button goes first.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler current{scheduler};
    platform::display::StagePtr stage = std::make_shared<platform::display::Stage>(300, 300);
    platform::input::PointerInput pointer{stage};
    MovieClipPtr clip = makeClip();
    std::vector<std::int32_t> frames;
    ButtonController button{clip,
                            [this](const MovieClipPtr&, std::int32_t frame) { frames.push_back(frame); }};

    MovieClipPtr makeClip() {
        auto made = std::make_shared<MovieClip>();
        made->setTotalFrames(8);
        // The filled square gives the pointer something to hit: (120, 120) lies inside the clip's
        // 100 to 140 range, (10, 10) outside.
        auto face = std::make_shared<platform::display::Shape>();
        face->graphics().beginFill(0x336699);
        face->graphics().drawRect(0, 0, 40, 40);
        face->graphics().endFill();
        made->addChild(face);
        made->setX(100);
        made->setY(100);
        stage->addChild(made);
        return made;
    }

    // Needs at least one recorded frame, which the button's constructor provides. If an action
    // records nothing, this is still the frame from before it.
    std::int32_t shown() const { return frames.back(); }
    void onButton() { pointer.move(120, 120); }
    void offButton() { pointer.move(10, 10); }
};

// The steps build on each other and must run in this order. A press that began on the button keeps
// hold of it: dragging off shows over, coming back shows down again, and releasing outside shows
// up. A press that began elsewhere does not count when dragged onto the button, which stays up
// until the release there shows over.
TEST_F(ButtonFixture, FollowsPressDragAndRelease) {
    EXPECT_EQ(frames, std::vector<std::int32_t>{ButtonController::FRAME_UP});
    struct Step {
        const char* what;
        std::function<void()> act;
        std::int32_t frame;
    };
    const std::vector<Step> steps = {
        {"over", [&] { onButton(); }, 2},
        {"press", [&] { pointer.press(120, 120); }, 3},
        {"drag off", [&] { offButton(); }, 2},
        {"back on, still down", [&] { onButton(); }, 3},
        {"drag off again", [&] { offButton(); }, 2},
        {"release off", [&] { pointer.release(10, 10); }, 1},
        {"press on again", [&] { onButton(), pointer.press(120, 120); }, 3},
        {"release on", [&] { pointer.release(120, 120); }, 2},
        {"leave", [&] { offButton(); }, 1},
        {"press elsewhere", [&] { pointer.press(10, 10); }, 1},
        {"drag onto it", [&] { onButton(); }, 1},
        {"release there", [&] { pointer.release(120, 120); }, 2},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(shown(), step.frame) << step.what;
    }
}

// The button stops taking the pointer under it, the pointer stays, leaves or leaves and comes
// back, and the button takes the pointer again: it gets its roll out at the frame after it
// stopped, and shows over again only where the pointer is.
TEST_F(ButtonFixture, ShownAgainItLooksOverOnlyUnderThePointer) {
    struct Way {
        const char* what;
        std::function<void()> stop;
        std::function<void()> resume;
        std::int32_t stopped;
    };
    const std::vector<Way> ways = {
        {"hidden", [&] { button.setVisible(false); }, [&] { button.setVisible(true); },
         ButtonController::FRAME_UP},
        {"disabled", [&] { button.setEnabled(false); }, [&] { button.setEnabled(true); },
         ButtonController::FRAME_DISABLED},
        {"taken off the stage", [&] { stage->removeChild(clip); }, [&] { stage->addChild(clip); },
         ButtonController::FRAME_UP},
    };
    struct Path {
        const char* what;
        std::function<void()> moves;
        // The roll events expected from stopping to showing again, in order. With the pointer gone
        // there is a single rollOut and nothing afterwards.
        std::vector<std::string> rolls;
        std::int32_t shownAgain;
    };
    const std::vector<Path> paths = {
        {"pointer still", [] {}, {"rollOut", "rollOver"}, ButtonController::FRAME_OVER},
        {"pointer gone", [&] { offButton(); }, {"rollOut"}, ButtonController::FRAME_UP},
        {"pointer gone and back",
         [&] { offButton(), onButton(); },
         {"rollOut", "rollOver"},
         ButtonController::FRAME_OVER},
    };
    std::vector<std::string> rolls;
    // The listeners keep a pointer to the type, which stays valid because the event types are
    // static members and not locals of the loop.
    for (const auto* type : {&MouseEvent::ROLL_OVER, &MouseEvent::ROLL_OUT}) {
        clip->addEventListener(*type,
                               [&rolls, type](const platform::events::EventPtr&) { rolls.push_back(*type); });
    }
    for (const Way& way : ways) {
        for (const Path& path : paths) {
            const std::string what = std::string(way.what) + ", " + path.what;
            onButton();
            ASSERT_EQ(shown(), ButtonController::FRAME_OVER) << what;
            // Drops the rollOver caused by moving onto the button, so only events from stopping
            // onwards are compared.
            rolls.clear();
            way.stop();
            // The roll out comes with the stage's next frame and not from the stopping call, so a
            // frame has to pass before the pointer moves on.
            stage->advanceFrame();
            EXPECT_EQ(shown(), way.stopped) << what;
            path.moves();
            way.resume();
            stage->advanceFrame();
            EXPECT_EQ(shown(), path.shownAgain) << what;
            EXPECT_EQ(rolls, path.rolls) << what;
            // Takes the pointer away so the next combination starts from the up look, since the
            // same button is used for all nine.
            offButton();
        }
    }
}

// Being active adds 4 to the frame: up 1 becomes 5, over 2 becomes 6, down 3 becomes 7 and
// disabled 4 becomes 8. Disabling wins over a press still held, and clearing active while disabled
// leads from 8 to 4.
TEST_F(ButtonFixture, ActiveAndDisabledLooks) {
    button.setActive(true);
    EXPECT_EQ(shown(), 5);
    onButton();
    EXPECT_EQ(shown(), 6);
    pointer.press(120, 120);
    EXPECT_EQ(shown(), 7);
    int enabledChanges = 0;
    button.enabledChangedSignal.add([&] { ++enabledChanges; });
    button.setEnabled(false);
    EXPECT_EQ(shown(), 8);
    EXPECT_EQ(enabledChanges, 1);
    EXPECT_FALSE(clip->mouseEnabled());
    button.setActive(false);
    EXPECT_EQ(shown(), 4);
}

// A new button is enabled and not active, so both writes repeat the current value. The single
// recorded frame is the one from the constructor.
TEST_F(ButtonFixture, WritingTheCurrentValueChangesNothing) {
    int enabledChanges = 0;
    button.enabledChangedSignal.add([&] { ++enabledChanges; });
    button.setEnabled(true);
    button.setActive(false);
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(enabledChanges, 0);
}

TEST_F(ButtonFixture, SimulatedPressShowsForOneHundredMilliseconds) {
    button.simulateKeyPress();
    EXPECT_EQ(shown(), 3);
    scheduler.advance(60);
    // A second key press at 60 ms does not restart the time: 60 + 39 = 99 ms still shows down, and
    // the next millisecond ends it, 100 ms after the first press.
    button.simulateKeyPress();
    scheduler.advance(39);
    EXPECT_EQ(shown(), 3);
    scheduler.advance(1);
    EXPECT_EQ(shown(), 1);

    // With the button really held down, a down look would show no change, so the simulated press
    // shows up for 100 ms and then returns to down.
    onButton();
    pointer.press(120, 120);
    button.simulateKeyPress();
    EXPECT_EQ(shown(), 1);
    scheduler.advance(100);
    EXPECT_EQ(shown(), 3);

    // A disabled button also shows the simulated press and then falls back to its disabled frame,
    // not to up.
    pointer.release(120, 120);
    button.setEnabled(false);
    button.simulateKeyPress();
    EXPECT_EQ(shown(), 3);
    scheduler.advance(100);
    EXPECT_EQ(shown(), 4);
}

// Without a setter the button moves the clip itself and leaves it stopped on the frame, as a
// playing clip would run on through the other looks.
TEST_F(ButtonFixture, DefaultSetterShowsTheFrame) {
    auto other = makeClip();
    ButtonController plain(other);
    EXPECT_EQ(other->currentFrame(), 1);
    EXPECT_FALSE(other->isPlaying());
    plain.setActive(true);
    EXPECT_EQ(other->currentFrame(), 5);
}

TEST(ButtonHitArea, RunsOfSolidPixelsBecomeRectangles) {
    auto pixels = std::make_shared<platform::display::BitmapData>(4, 2, true, 0);
    // The values lie around the limit: 127 is left out of the hit area and 128 is part of it. Each
    // row has its own runs, such as the two pixels at the end of the first row.
    const std::uint32_t alphas[2][4] = {{255, 0, 200, 200}, {127, 128, 128, 0}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels->setPixel32(x, y, (alphas[y][x] << 24) | 0x00FFFFFF);
        }
    }
    auto clip = std::make_shared<MovieClip>();
    clip->addChild(std::make_shared<platform::display::Bitmap>(pixels));
    ButtonController button(clip);

    const auto area = clip->hitArea();
    ASSERT_TRUE(area);
    EXPECT_EQ(clip->children().back(), area);
    EXPECT_FALSE(area->visible());
    const bool hit[2][4] = {{true, false, true, true}, {false, true, true, false}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Tests the middle of each pixel, so the result does not hang on which rectangle owns
            // a shared edge.
            EXPECT_EQ(area->graphics().hitTest({x + 0.5, y + 0.5}), hit[y][x]) << x << "," << y;
        }
    }
}

// The designed child is added first and the plain shape after it, so finding it last shows that
// the button moved it to the top. It is hidden but still serves as the hit area.
TEST(ButtonHitArea, DesignedHitAreaChildIsUsed) {
    auto clip = std::make_shared<MovieClip>();
    auto designed = std::make_shared<platform::display::Sprite>();
    designed->setName("hitarea");
    designed->graphics().beginFill(0);
    designed->graphics().drawRect(0, 0, 10, 10);
    designed->graphics().endFill();
    clip->addChild(designed);
    clip->addChild(std::make_shared<platform::display::Shape>());
    ButtonController button(clip);
    EXPECT_EQ(clip->hitArea(), designed);
    EXPECT_EQ(clip->children().back(), designed);
    EXPECT_FALSE(designed->visible());
}

} // namespace
} // namespace ui
