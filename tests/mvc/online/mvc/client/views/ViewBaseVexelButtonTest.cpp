/*
 * Sends simulated pointer events through a stage to a button and checks which hooks run and which
 * object the events name as target. The button draws nothing itself: a 50 by 50 child shape gives
 * it an area to hit. Points at 10,10 fall on that shape, and 150,150 is off it but still on the
 * 200 by 200 stage.
 */
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexelButton.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace online::mvc::client::interfaces::views {
namespace {

// Notes each hook it runs with the name of the event's target.
class NotingButton : public ViewBaseVexelButton {
public:
    std::vector<std::string> log;

protected:
    void over(const MouseEventPtr& event) override { note("over", event); }
    void out(const MouseEventPtr& event) override { note("out", event); }
    void down(const MouseEventPtr& event) override { note("down", event); }
    void up(const MouseEventPtr& event) override {
        // Noted before the base class runs, so "up" stands ahead of anything the base logs through
        // the other hooks.
        note("up", event);
        ViewBaseVexelButton::up(event);
    }

private:
    void note(const std::string& hook, const MouseEventPtr& event) {
        const auto* target = dynamic_cast<platform::display::DisplayObject*>(event->target());
        log.push_back(hook + "@" + (target ? target->name() : "none"));
    }
};

class ViewBaseVexelButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button->setName("button");
        auto face = std::make_shared<platform::display::Shape>();
        face->setName("face");
        face->graphics().beginFill(0x808080);
        face->graphics().drawRect(0, 0, 50, 50);
        face->graphics().endFill();
        button->addChild(face);
        stage->addChild(button);
    }

    platform::display::StagePtr stage = std::make_shared<platform::display::Stage>(200, 200);
    // Built from stage, so stage must stay declared above it: members are initialised in
    // declaration order.
    platform::input::PointerInput pointer{stage};
    std::shared_ptr<NotingButton> button = std::make_shared<NotingButton>();
};

TEST_F(ViewBaseVexelButtonTest, PressOnADrawnChildReachesTheButtonAndReleaseShowsOver) {
    pointer.move(10, 10);
    pointer.press(10, 10);
    pointer.release(10, 10);
    pointer.move(150, 150);
    // The hit lands on the face, yet the target is the button. The second over follows the release
    // without a pointer move.
    EXPECT_EQ(button->log, (std::vector<std::string>{"over@button", "down@button", "up@button", "over@button",
                                                     "out@button"}));
    EXPECT_TRUE(button->buttonMode());
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());
}

TEST_F(ViewBaseVexelButtonTest, DestroyedButtonIsDeafToThePointer) {
    // Destroyed while still a child of the stage, so the empty log cannot be put down to its
    // removal from there.
    button->destroyGui();
    pointer.move(10, 10);
    pointer.press(10, 10);
    pointer.release(10, 10);
    pointer.move(150, 150);
    EXPECT_TRUE(button->log.empty());
}

} // namespace
} // namespace online::mvc::client::interfaces::views
