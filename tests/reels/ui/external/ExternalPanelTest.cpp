/*
 * Checks how a panel of controls reports its states to the hosting page, and how the page clicks
 * buttons in return. Controls are added under numeric ids, a change makes a report pending, and
 * the next frame of the active stage sends one list with the states in id order. A page double is
 * installed as the global bridge and records the calls, which reports() turns into comparable
 * lists. Nothing is sent at the moment of a change, so a test has to advance a frame before it
 * looks.
 */
#include "reels/ui/external/ExternalPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/FakePageBridge.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "reels/ui/ButtonController.h"
#include "reels/ui/external/ExternalButton.h"
#include "reels/ui/external/NamedState.h"

namespace ui::external {
namespace {

using States = std::vector<std::optional<std::string>>;

// The flag decides what a control built on this button reports: its name while enabled, an empty
// string while disabled.
std::shared_ptr<ButtonController> makeButton(bool enabled) {
    auto clip = std::make_shared<platform::display::MovieClip>();
    clip->setTotalFrames(8);
    auto button = std::make_shared<ButtonController>(clip, nullptr, false);
    button->setEnabled(enabled);
    return button;
}

// A fresh panel over a page double, with the game's controls as the slot game registers them.
struct ExternalPanelFixture : ::testing::Test {
    platform::app::FakePageBridge page;
    platform::display::StagePtr stage = std::make_shared<platform::display::Stage>(640, 1136);
    ExternalPanel panel;
    std::shared_ptr<NamedState> gameState = std::make_shared<NamedState>();
    std::shared_ptr<ButtonController> start = makeButton(true);
    std::shared_ptr<ButtonController> autostart = makeButton(true);
    std::shared_ptr<ButtonController> betplus = makeButton(true);
    std::shared_ptr<ButtonController> betminus = makeButton(false);

    // The body runs after the members are built, so the page exists when its address is installed.
    // The destructor sets the bridge to null before the members are destroyed, so it does not keep
    // the address of a dead page.
    ExternalPanelFixture() { platform::app::PageBridge::install(&page); }
    ~ExternalPanelFixture() override { platform::app::PageBridge::install(nullptr); }

    // The ids run from 0 without a gap, as the panel demands. A control's id is therefore also its
    // index in a reported list: reports()[n][1] is the start button.
    void registerGameControls() {
        panel.addControl(0, gameState);
        panel.addControl(1, std::make_shared<ExternalButton>(start, "start"));
        panel.addControl(2, std::make_shared<ExternalButton>(autostart, "autostart"));
        panel.addControl(3, std::make_shared<ExternalButton>(betplus, "betplus"));
        panel.addControl(4, std::make_shared<ExternalButton>(betminus, "betminus"));
    }

    // The state lists the page received, one per report.
    std::vector<States> reports() const {
        // Rebuilt from all recorded calls each time, so index 0 is the oldest report and the size
        // is the number sent so far.
        std::vector<States> received;
        for (const auto& call : page.calls()) {
            // These checks are EXPECT and not ASSERT because a fatal assertion returns without a
            // value, which a function with a result does not allow.
            EXPECT_EQ(call.name, ExternalPanel::ON_STATE_UPDATE);
            EXPECT_EQ(call.arguments.size(), 1U);
            const auto list =
                std::dynamic_pointer_cast<platform::List>(std::get<platform::ObjectPtr>(call.arguments[0]));
            States states;
            for (const auto& item : list->items()) {
                const auto text = std::dynamic_pointer_cast<platform::Text>(item);
                // An entry that is no text, null included, becomes nullopt. This keeps a missing
                // state apart from the empty string of a disabled button.
                states.push_back(text ? std::optional<std::string>(text->value()) : std::nullopt);
            }
            received.push_back(states);
        }
        return received;
    }
};

TEST_F(ExternalPanelFixture, ReportsEveryControlInIdOrderAtTheNextFrame) {
    panel.activate(stage);
    registerGameControls();
    gameState->setState("idle");
    EXPECT_TRUE(page.calls().empty()) << "nothing is sent before the frame";

    stage->advanceFrame();
    // The last entry is empty because betminus was created disabled.
    ASSERT_EQ(reports(), (std::vector<States>{{"idle", "start", "autostart", "betplus", ""}}));

    // Adding a control is a change in itself. Two disabled buttons append two empty strings, so
    // the list grows from five entries to seven.
    panel.addControl(5, std::make_shared<ExternalButton>(makeButton(false), "red"));
    panel.addControl(6, std::make_shared<ExternalButton>(makeButton(false), "black"));
    stage->advanceFrame();
    ASSERT_EQ(reports().size(), 2U);
    EXPECT_EQ(reports()[1], (States{"idle", "start", "autostart", "betplus", "", "", ""}));

    stage->advanceFrame();
    EXPECT_EQ(reports().size(), 2U) << "no report while nothing changes";
}

TEST_F(ExternalPanelFixture, ChangesWithinOneFrameMakeOneReport) {
    registerGameControls();
    gameState->setState("idle");
    panel.activate(stage);
    stage->advanceFrame();
    ASSERT_EQ(reports().size(), 1U)
        << "controls registered before activation are reported at its first frame";

    // The report shows the state at the frame, not the steps that led there. Off and on again
    // gives the same list as before, and it is still sent.
    start->setEnabled(false);
    start->setEnabled(true);
    stage->advanceFrame();
    ASSERT_EQ(reports().size(), 2U);
    EXPECT_EQ(reports()[1][1], "start");

    gameState->setState("idle");
    gameState->setState("idle");
    stage->advanceFrame();
    EXPECT_EQ(reports().size(), 3U) << "writing the same state is still a change, reported once";
}

TEST_F(ExternalPanelFixture, AResetDropsTheControlsAndAPendingReport) {
    panel.activate(stage);
    registerGameControls();
    panel.reset();
    stage->advanceFrame();
    EXPECT_TRUE(page.calls().empty());

    // Ids start at 0 again after a reset. The single entry in the list shows that none of the five
    // earlier controls is left.
    panel.activate(stage);
    panel.addControl(0, gameState);
    gameState->setState("idle");
    stage->advanceFrame();
    EXPECT_EQ(reports(), (std::vector<States>{{"idle"}}));
}

TEST_F(ExternalPanelFixture, APendingReportMovesToANewStage) {
    panel.activate(stage);
    registerGameControls();
    const auto next = std::make_shared<platform::display::Stage>(640, 1136);
    // The controls are not added again: activating another stage keeps them and the pending
    // report, and changes whose frame sends it.
    panel.activate(next);
    stage->advanceFrame();
    EXPECT_TRUE(page.calls().empty()) << "the old stage's frame reports nothing";
    next->advanceFrame();
    EXPECT_EQ(reports().size(), 1U);
}

TEST_F(ExternalPanelFixture, AStateNeverWrittenIsReportedAsNone) {
    panel.activate(stage);
    registerGameControls();
    stage->advanceFrame();
    ASSERT_EQ(reports().size(), 1U);
    // A state that was never set differs from an empty one: the game state gives nullopt here,
    // while a disabled button gives an empty string.
    EXPECT_EQ(reports()[0][0], std::nullopt);
}

TEST_F(ExternalPanelFixture, ThePageClicksOnlyAnEnabledButton) {
    registerGameControls();
    panel.activate(stage);
    // Sends the first report now, so the count of 2 at the end leaves room for exactly one more,
    // the one caused by disabling the button.
    stage->advanceFrame();
    int betplusClicks = 0;
    // Listens on the button's own mouse dispatcher, so the page's call has to arrive as an
    // ordinary click event.
    betplus->mouseEventDispatcher().addEventListener(
        platform::input::MouseEvent::CLICK, [&](const platform::events::EventPtr&) { ++betplusClicks; });

    page.invoke("betplus");
    EXPECT_EQ(betplusClicks, 1);

    betplus->setEnabled(false);
    stage->advanceFrame();
    page.invoke("betplus");
    stage->advanceFrame();
    EXPECT_EQ(betplusClicks, 1) << "a disabled button ignores the page";
    EXPECT_EQ(reports().size(), 2U) << "only the disabling was reported";
}

TEST_F(ExternalPanelFixture, OnlyTheFixedButtonNamesAreOfferedToThePage) {
    // Constructing the control is enough to register its name with the page; no panel takes part.
    // A name outside the fixed set still gives a usable object but registers nothing.
    const ExternalButton known(start, "start");
    const ExternalButton unknown(start, "eval");
    EXPECT_TRUE(page.registered("start"));
    EXPECT_FALSE(page.registered("eval"));
}

TEST_F(ExternalPanelFixture, AnIdThatSkipsNumbersIsRefused) {
    panel.activate(stage);
    // The panel is empty, so the next free id is 0 and id 1 would leave a gap. The refused control
    // does not make a report pending either.
    panel.addControl(1, gameState);
    stage->advanceFrame();
    EXPECT_TRUE(page.calls().empty());

    // Both calls use id 0 within one frame. The second replaces the first, so the list has one
    // entry, "start", and no trace of the game state.
    panel.addControl(0, gameState);
    panel.addControl(0, std::make_shared<ExternalButton>(start, "start"));
    stage->advanceFrame();
    EXPECT_EQ(reports(), (std::vector<States>{{"start"}})) << "an id in use is replaced";
}

// A desktop: the bridge answers that no page is there, and records what it is asked anyway.
struct AbsentPage : platform::app::FakePageBridge {
    bool available() const override { return false; }
};

TEST(ExternalPanelWithoutPage, RegistersAndSendsNothing) {
    AbsentPage page;
    platform::app::PageBridge::install(&page);
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    ExternalPanel panel;
    auto state = std::make_shared<NamedState>();
    panel.addControl(0, state);
    panel.addControl(1, std::make_shared<ExternalButton>(makeButton(true), "start"));
    panel.activate(stage);
    state->setState("idle");
    stage->advanceFrame();
    // The bridge holds the page by address, so it is cleared before the page goes out of scope at
    // the end of the test.
    platform::app::PageBridge::install(nullptr);

    EXPECT_FALSE(page.registered("start"));
    EXPECT_TRUE(page.calls().empty());
}

} // namespace
} // namespace ui::external
