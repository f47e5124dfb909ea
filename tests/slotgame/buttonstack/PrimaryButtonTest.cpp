/*
 * Drives a PrimaryButton over a hand-made clip and checks its label, its icon and its clicks.
 * make() wires the fixture's clip, label and icon into a new button, and click() dispatches a
 * CLICK on the clip itself, so a click reaches the button only through its listening there. The
 * fixture keeps the clip, which therefore outlives a button that a test drops or disposes.
 */
#include "slotgame/buttonstack/PrimaryButton.h"

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

namespace buttonstack {
namespace {

using platform::display::MovieClip;

// An eight-frame button clip with a label field and an icon, as the spin button is drawn.
struct PrimaryButtonTest : ::testing::Test {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler current{scheduler};
    std::shared_ptr<MovieClip> clip = makeClip();
    std::shared_ptr<platform::display::TextField> label = std::make_shared<platform::display::TextField>();
    std::shared_ptr<platform::display::Shape> icon = std::make_shared<platform::display::Shape>();

    std::shared_ptr<MovieClip> makeClip() {
        auto made = std::make_shared<MovieClip>();
        made->setTotalFrames(8);
        return made;
    }

    std::shared_ptr<PrimaryButton> make() {
        label->setY(78);
        clip->addChild(label);
        clip->addChild(icon);
        return std::make_shared<PrimaryButton>(std::make_shared<ui::ButtonController>(clip), label, icon,
                                               "SPIN");
    }

    void click() {
        clip->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
};

TEST_F(PrimaryButtonTest, NoLabelShowsTheIconAndTheDefaultLabelAndATextHidesTheIcon) {
    auto button = make();
    button->setLabel("COLLECT");
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(button->label(), "COLLECT");
    button->setLabel(std::nullopt);
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(button->label(), "SPIN");
}

TEST_F(PrimaryButtonTest, KeepsTheLabelCentredOnWhereItWasDrawn) {
    auto button = make();
    // Measured once the button exists and before the text changes. If one line were 20 high at y
    // 78, the centre would be 88, and a text 40 high would have to move up to y 68.
    const double drawnCentre = label->y() + label->textHeight() / 2;
    button->setLabel("TWO\nLINES");
    EXPECT_DOUBLE_EQ(label->y() + label->textHeight() / 2, drawnCentre);
}

TEST_F(PrimaryButtonTest, ClickCallsTheCurrentHandlerWhichMayDropTheButton) {
    auto button = make();
    int clicks = 0;
    // No handler is set yet; the click must pass without one.
    click();
    button->setClickHandler([&] {
        ++clicks;
        // Gives up the test's only reference while the click is still being handled, so the
        // dispatch has to finish although its button is let go.
        button.reset();
    });
    click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button, nullptr);
    // The clip is still there without the button, so a listener left on it would raise the count
    // to 2.
    click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PrimaryButtonTest, DisposedAdapterNoLongerHearsClicks) {
    auto button = make();
    int clicks = 0;
    button->setClickHandler([&] { ++clicks; });
    button->dispose();
    click();
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace buttonstack
