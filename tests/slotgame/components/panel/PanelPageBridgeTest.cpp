/*
 * Checks what a surrounding page can do with the panel, what the panel tells the page, and which
 * key code stands for which panel button. The fixture installs a fake page as the current
 * PageBridge and a manual scheduler as the current time. A test calls wire() to register the
 * controls and getters, drives them with page.invoke, and reads what reached the page from
 * page.calls(). Time passes only through scheduler.advance, so the idle periods are exact.
 */
#include "slotgame/components/panel/PanelPageBridge.h"
#include "slotgame/components/panel/KioskTimer.h"
#include "slotgame/components/panel/PanelKeys.h"

#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "platform/app/FakePageBridge.h"
#include "platform/display/MovieClip.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "slotgame/common/models/KeyCommand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace components::panel {
namespace {

using platform::input::Keyboard;

// The controller sits on a bare clip with eight frames, so these tests need no art.
std::shared_ptr<ui::ButtonController> button() {
    auto clip = std::make_shared<platform::display::MovieClip>();
    clip->setTotalFrames(8);
    return std::make_shared<ui::ButtonController>(clip);
}

// A page that reports none, as on the desktop.
class AbsentPage : public platform::app::FakePageBridge {
public:
    bool available() const override { return false; }
};

class PanelPageBridgeTest : public ::testing::Test {
protected:
    // The installed pointer refers to a fixture member, so TearDown takes it out before that
    // member is destroyed.
    void SetUp() override { platform::app::PageBridge::install(&page); }
    void TearDown() override { platform::app::PageBridge::install(nullptr); }
    // Each test calls this itself rather than SetUp, because a test may first install another
    // page. The getters stand in the order credit, win, bet, last win. The credit one reads the
    // member when it is called, so a test can change the value after wiring.
    void wire() {
        PanelPageBridge::wire({state, primary, autoStart, betPlus, betMinus},
                              {[this] { return credit; }, [] { return std::optional<double>(40); },
                               [] { return std::optional<double>(5); }, [] { return 12.0; }});
    }

    // Declared before currentScheduler, which is built from it; members are built in this order
    // and destroyed in reverse.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::app::FakePageBridge page;
    std::shared_ptr<ui::external::NamedState> state = std::make_shared<ui::external::NamedState>();
    std::shared_ptr<ui::ButtonController> primary = button(), autoStart = button(), betPlus = button(),
                                          betMinus = button();
    // Empty until a test sets it, which stands for a panel that has no credit to show yet.
    std::optional<double> credit;
};

// The page's "start" serves whichever owner holds the primary button, through its click.
TEST_F(PanelPageBridgeTest, APageStartClicksThePrimaryButtonOnlyWhileItIsEnabled) {
    wire();
    int clicks = 0;
    platform::events::Subscriptions listener;
    listener.add(primary->mouseEventDispatcher(), platform::input::MouseEvent::CLICK,
                 [&clicks](const platform::events::EventPtr&) { ++clicks; });
    // The button is disabled only after wiring, so the counts 0 and then 1 show that its state is
    // looked at on each call.
    primary->setEnabled(false);
    page.invoke("start");
    EXPECT_EQ(clicks, 0);
    primary->setEnabled(true);
    page.invoke("start");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelPageBridgeTest, TheGettersGiveWhatThePanelShowsAndNotANumberWhileUnset) {
    wire();
    // NaN is unequal even to itself, so this has to be tested with isnan and not with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(std::get<double>(page.invoke("getCredit"))));
    credit = 250;
    EXPECT_EQ(std::get<double>(page.invoke("getCredit")), 250);
    EXPECT_EQ(std::get<double>(page.invoke("getWin")), 40);
    EXPECT_EQ(std::get<double>(page.invoke("getBet")), 5);
    EXPECT_EQ(std::get<double>(page.invoke("getLastWin")), 12);
}

// The next game start's factories reset the class slots; the panel lets go of this game's
// controls and the button clips they hold with them.
TEST_F(PanelPageBridgeTest, TheNextGameStartReleasesTheControlsOfTheGameBefore) {
    wire();
    // A weak pointer watches the control without owning it. Once the fixture's own reference is
    // dropped, only another owner can keep the control alive, so the check before resetAll gives
    // the one after it its meaning.
    const std::weak_ptr<ui::ButtonController> released = primary;
    primary.reset();
    ASSERT_FALSE(released.expired()) << "the panel holds the control while the game runs";
    online::mvc::client::interfaces::ClassSlots::resetAll();
    EXPECT_TRUE(released.expired());
}

TEST_F(PanelPageBridgeTest, WithoutAPageNothingIsRegistered) {
    AbsentPage absent;
    // This replaces the page from SetUp and has to come before wire(), which registers on the page
    // installed at that moment.
    platform::app::PageBridge::install(&absent);
    wire();
    for (const char* name :
         {"start", "autostart", "betplus", "betminus", "getCredit", "getWin", "getBet", "getLastWin"}) {
        EXPECT_FALSE(absent.registered(name)) << name;
    }
    PanelPageBridge::call(PanelPageBridge::PAYOUT);
    EXPECT_TRUE(absent.calls().empty());
}

TEST_F(PanelPageBridgeTest, TheKioskTimerTellsThePageAtEveryIdlePeriodCountedFromItsRestart) {
    KioskTimer kiosk(std::make_shared<platform::loop::Timer>(1000));
    kiosk.restart();
    // By the second advance 1800 ms have passed, but only 900 since the last restart, which is
    // short of the 1000 ms period. The next 100 ms complete it and give the first call; a further
    // 1000 ms give the second without another restart.
    scheduler.advance(900);
    kiosk.restart();
    scheduler.advance(900);
    EXPECT_TRUE(page.calls().empty());
    scheduler.advance(100);
    scheduler.advance(1000);
    ASSERT_EQ(page.calls().size(), 2u);
    EXPECT_EQ(page.calls()[0].name, "finishKioskMode");
    EXPECT_TRUE(page.calls()[0].arguments.empty());
    kiosk.stop();
    // Five more periods would pass here, so an unchanged count shows that the timer has really
    // stopped.
    scheduler.advance(5000);
    EXPECT_EQ(page.calls().size(), 2u);
    EXPECT_FALSE(kiosk.running());
}

TEST(PanelKeys, EachKeyStandsForItsButtonAndTheOthersForNothing) {
    using common::models::KeyCommand;
    // Several keys may share one button, as MINUS and NUMPAD_SUBTRACT both give BetMinus. The last
    // four rows hold letters that must stay without a button.
    const struct {
        std::uint32_t key;
        PanelKey panelKey;
    } cases[] = {
        {Keyboard::SPACE, PanelKey::Primary},         {Keyboard::LEFT, PanelKey::Primary},
        {Keyboard::RIGHT, PanelKey::Primary},         {Keyboard::ENTER, PanelKey::Primary},
        {Keyboard::NUMPAD_ENTER, PanelKey::Primary},  {KeyCommand::letter('S'), PanelKey::AutoStart},
        {Keyboard::MINUS, PanelKey::BetMinus},        {Keyboard::NUMPAD_SUBTRACT, PanelKey::BetMinus},
        {Keyboard::EQUAL, PanelKey::BetPlus},         {Keyboard::NUMPAD_ADD, PanelKey::BetPlus},
        {KeyCommand::letter('A'), PanelKey::Winplan}, {KeyCommand::letter('D'), PanelKey::Payout},
        {KeyCommand::letter('F'), PanelKey::None},    {KeyCommand::letter('E'), PanelKey::None},
        {KeyCommand::letter('N'), PanelKey::None},    {KeyCommand::letter('R'), PanelKey::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(panelKeyOf(c.key), c.panelKey) << c.key;
    }
}

} // namespace
} // namespace components::panel
