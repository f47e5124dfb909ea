/*
 * Checks the overlay that blocks input to the clips beneath it: its numbering, its hold on pointer
 * presses even when fully transparent, and what stopping it does to its children and the stage's
 * focus.
 */
#include "foundation/client/gui/components/LockScreen.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

using client::gui::components::LockScreen;
using namespace platform::display;

TEST(LockScreenTest, OverlaysAreNumberedInOrderOfCreation) {
    const auto first = LockScreen::create(10, 10);
    const auto second = LockScreen::create(10, 10);
    EXPECT_EQ(second->id(), first->id() + 1);
}

TEST(LockScreenTest, AnInvisibleOverlayKeepsPressesFromTheClipsBeneath) {
    auto stage = std::make_shared<Stage>(640, 1136);
    auto beneath = std::make_shared<Sprite>();
    // The sprite needs a drawn area to be hit at all. Without it the count of 0 further down would
    // prove nothing about the overlay.
    beneath->graphics().beginFill(0xFF0000);
    beneath->graphics().drawRect(0, 0, 200, 200);
    int pressesBeneath = 0;
    beneath->addEventListener("mouseDown", [&](const auto&) { ++pressesBeneath; });
    stage->addChild(beneath);
    // The last argument of 0 makes the overlay invisible. It is added after the sprite and so lies
    // above it at the pressed point.
    auto lock = LockScreen::create(640, 1136, 0);
    stage->addChild(lock);
    int pressesOnLock = 0;
    lock->addEventListener("mouseDown", [&](const auto&) { ++pressesOnLock; });

    platform::input::PointerInput input(stage);
    input.press(50, 50);
    input.release(50, 50);

    EXPECT_EQ(pressesBeneath, 0);
    EXPECT_EQ(pressesOnLock, 1);
    EXPECT_FALSE(input.handCursor());

    // The second press at the same point shows that the overlay alone had kept the first one from
    // the sprite.
    lock->removeScreen();
    input.press(50, 50);
    EXPECT_EQ(pressesBeneath, 1);
}

TEST(LockScreenTest, StopContentEmptiesTheOverlayAndMovesTheFocusToItsParent) {
    auto stage = std::make_shared<Stage>(640, 1136);
    auto holder = std::make_shared<Sprite>();
    stage->addChild(holder);
    auto lock = LockScreen::create(100, 100, 0.5);
    holder->addChild(lock);
    // The focus starts on the overlay, so finding it on the parent afterwards shows that
    // stopContent moved it.
    stage->setFocus(lock);

    lock->stopContent();

    EXPECT_EQ(lock->numChildren(), 0);
    EXPECT_EQ(stage->focus(), holder);
}
