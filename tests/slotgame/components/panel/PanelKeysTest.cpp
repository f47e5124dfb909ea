/*
 * Plays the panel from the keyboard, and from the page around it, instead of by tapping its
 * buttons. Keys enter through the stage and their effect is read from the actions raised; calls to
 * the page are collected by a fake bridge. Tests that need the page install the bridge before
 * `idle()` opens the panel, and the tear-down removes it again. Kiosk idle time is measured by
 * advancing the scheduler against a timeout of 30000 ms.
 */
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "platform/app/FakePageBridge.h"
#include "platform/input/KeyInput.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/buttonstack/ButtonProxy.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/KeyCommand.h"
#include "slotgame/components/panel/PanelTestSupport.h"

#include <algorithm>

namespace components::panel {
namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;
using common::models::KeyCommand;
using games::common::mvc::models::CommonMeterModel;
using platform::input::Keyboard;

// The panel at idle, 1000 points of credit and a stake of 10, played from the keyboard.
class CommonPanelMediatorKeys : public testing::PanelFixture {
protected:
    // The bridge is installed as a pointer to the `page` member, so it has to be withdrawn before
    // this fixture, and `page` with it, is destroyed.
    void TearDown() override {
        platform::app::PageBridge::install(nullptr);
        PanelFixture::TearDown();
    }
    // The kiosk settings are in place before the panel opens. Bet index 1 in the range 0 to 4
    // leaves room to go both up and down, so neither bet key is blocked by the end of the range.
    void idle(bool kiosk = false) {
        gui->parameters->kioskMode = kiosk;
        gui->parameters->kioskTimeout = 30000;
        showPanel();
        auto credit = std::make_shared<CommonMeterModel>();
        credit->Type = CommonMeterModel::CREDIT_METER;
        credit->Value = 10;
        send(C::SET_METER_ACTION, credit);
        auto stake = std::make_shared<common::models::Bet>();
        stake->stakeInPoints = 10;
        stake->index = 1;
        stake->maxIndex = 4;
        send(A::SET_BET_ACTION, stake);
        send(C::ENABLE_INTERFACE_ACTION);
        send(A::ON_ONE_SHOT_START_CHANGED, std::make_shared<platform::Number>(1));
        views.raised.clear();
    }
    // Clears the record first, so the result holds just the actions this one key caused.
    std::vector<std::string> press(std::uint32_t key) {
        views.raised.clear();
        keys.keyDown(key);
        return raisedIds();
    }
    void autoplay(bool active) {
        auto state = std::make_shared<common::models::AutoPlayState>();
        state->active = active;
        send(A::ON_AUTOPLAY_CHANGED, state);
    }
    // Counts from the start of the test, so expectations use running totals rather than the calls
    // since the last check.
    std::size_t kioskCalls() const {
        return static_cast<std::size_t>(
            std::count_if(page.calls().begin(), page.calls().end(),
                          [](const auto& call) { return call.name == "finishKioskMode"; }));
    }

    // Created from `stage` along with the fixture, before `SetUp` runs, so the stage must exist by
    // then.
    platform::input::KeyInput keys{stage};
    platform::app::FakePageBridge page;
};

TEST_F(CommonPanelMediatorKeys, EachKeyActsAsItsButtonAndTheOthersDoNothing) {
    const struct {
        std::uint32_t key;
        std::vector<std::string> raised;
    } cases[] = {
        {Keyboard::SPACE, {A::START}},
        {Keyboard::LEFT, {A::START}},
        {Keyboard::RIGHT, {A::START}},
        {Keyboard::ENTER, {A::START}},
        {Keyboard::NUMPAD_ENTER, {A::START}},
        {Keyboard::MINUS, {S::BET_DOWN_ACTION}},
        {Keyboard::NUMPAD_SUBTRACT, {S::BET_DOWN_ACTION}},
        {Keyboard::EQUAL, {S::BET_UP_ACTION}},
        {Keyboard::NUMPAD_ADD, {S::BET_UP_ACTION}},
        {KeyCommand::letter('A'), {A::TOGGLE_WINPLAN_ACTION}},
        {KeyCommand::letter('D'), {}},
        {KeyCommand::letter('F'), {}},
        {KeyCommand::letter('E'), {}},
        {KeyCommand::letter('N'), {}},
    };
    idle();
    // The actions raised are not answered, so bet, credit and one-shot start stay as they were and
    // one panel serves all the keys.
    for (const auto& c : cases) {
        EXPECT_EQ(press(c.key), c.raised) << c.key;
    }
    // Kept out of the table because this key raises no start by itself; its effect is the open
    // menu.
    press(KeyCommand::letter('S'));
    EXPECT_TRUE(view->autoStartMenuGui()->visible()) << "S opens the game-count menu";
}

// Enter acts on whoever is on top of the primary button's stack, not on spin as such. While
// `collect` holds it, its callback runs and no start is raised; disabling it stops the key as
// well, and removing it brings the start back.
TEST_F(CommonPanelMediatorKeys, EnterServesWhicheverOwnerHoldsThePrimaryButton) {
    idle();
    int collected = 0;
    buttonstack::ButtonProxy collect([&collected] { ++collected; }, std::string("COLLECT"));
    mediator->panelController()->primaryButtonStack->activate(collect);
    EXPECT_TRUE(press(Keyboard::ENTER).empty());
    EXPECT_EQ(collected, 1);
    collect.setEnabled(false);
    press(Keyboard::ENTER);
    EXPECT_EQ(collected, 1) << "a disabled primary button";
    buttonstack::ButtonStack::deactivate(collect);
    EXPECT_EQ(press(Keyboard::ENTER), std::vector<std::string>{A::START});
}

TEST_F(CommonPanelMediatorKeys, APrimaryKeyWhileSpinIsNotPossibleDoesNothing) {
    idle();
    send(A::ON_ONE_SHOT_START_CHANGED, std::make_shared<platform::Number>(0));
    EXPECT_TRUE(press(Keyboard::SPACE).empty());
}

TEST_F(CommonPanelMediatorKeys, NoKeyActsWhileAControlHoldsTheFocusYetItStillKeepsAKioskAwake) {
    platform::app::PageBridge::install(&page);
    idle(true);
    auto field = std::make_shared<platform::display::TextField>();
    stage->addChild(field);
    stage->setFocus(field);
    // The key comes 20000 ms into the idle period. After another 20000 ms the original 30000 would
    // have run out, but the restarted period has 10000 left, and the call comes exactly when those
    // have passed.
    scheduler.advance(20000);
    EXPECT_TRUE(press(Keyboard::SPACE).empty());
    scheduler.advance(20000);
    EXPECT_EQ(kioskCalls(), 0u) << "the key restarted the idle period";
    scheduler.advance(10000);
    EXPECT_EQ(kioskCalls(), 1u);
}

TEST_F(CommonPanelMediatorKeys, AKioskIdleForItsTimeoutTellsThePageAndAutoplayKeepsItQuiet) {
    platform::app::PageBridge::install(&page);
    idle(true);
    scheduler.advance(30000);
    EXPECT_EQ(kioskCalls(), 1u);
    // The idle period begins anew after it has run out, so a kiosk left alone tells the page again
    // after another 30000 ms.
    scheduler.advance(30000);
    EXPECT_EQ(kioskCalls(), 2u);

    autoplay(true);
    press(KeyCommand::letter('D'));
    pointer.press(10, 10);
    pointer.release(10, 10);
    // Three full periods pass without a call, although a key and a pointer press came in between:
    // input must not restart a timer that autoplay has stopped. Once autoplay ends, a whole new
    // period is counted.
    scheduler.advance(90000);
    EXPECT_EQ(kioskCalls(), 2u) << "stopped during autoplay, whatever is pressed";
    autoplay(false);
    scheduler.advance(30000);
    EXPECT_EQ(kioskCalls(), 3u);
}

TEST_F(CommonPanelMediatorKeys, ThePayoutKeyAsksThePageOnlyInKioskMode) {
    platform::app::PageBridge::install(&page);
    for (const bool kiosk : {false, true}) {
        idle(kiosk);
        // Remembers how many calls were already made, including those from opening the panel, so
        // that just the ones caused by the key are counted below.
        const auto before = page.calls().size();
        press(KeyCommand::letter('D'));
        const auto payouts =
            std::count_if(page.calls().begin() + static_cast<std::ptrdiff_t>(before), page.calls().end(),
                          [](const auto& call) { return call.name == "payout" && call.arguments.empty(); });
        EXPECT_EQ(payouts, kiosk ? 1 : 0) << kiosk;
    }
}

// A page call reaches the panel only as a click on an enabled button.
TEST_F(CommonPanelMediatorKeys, APageStartClicksThePrimaryButtonOnlyWhileItIsEnabled) {
    // Installed before the panel opens, so that the panel finds a bridge on which to register its
    // functions.
    platform::app::PageBridge::install(&page);
    idle();
    ASSERT_TRUE(page.registered("start"));
    send(A::ON_ONE_SHOT_START_CHANGED, std::make_shared<platform::Number>(0));
    views.raised.clear();
    page.invoke("start");
    EXPECT_TRUE(raisedIds().empty());
    send(A::ON_ONE_SHOT_START_CHANGED, std::make_shared<platform::Number>(1));
    views.raised.clear();
    page.invoke("start");
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::START});
    // The page is given credit and bet in points, as the panel shows them: 1000 for a credit of 10
    // in money.
    EXPECT_EQ(std::get<double>(page.invoke("getCredit")), 1000);
    EXPECT_EQ(std::get<double>(page.invoke("getBet")), 10);
}

} // namespace
} // namespace components::panel
