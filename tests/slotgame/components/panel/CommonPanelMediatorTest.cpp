/*
 * Sends a panel the actions it would get from the state logic and checks what comes back: the
 * texts and frames of its view, the actions recorded in `views.raised`, and the sounds recorded in
 * `sounds.played`. Both records accumulate, so a test clears them just before the step it
 * examines. Time is moved by advancing `scheduler`, which lets delays be checked to the
 * millisecond. Where a test needs the state logic to answer while an action is still being raised,
 * it hangs the answer on `views.onRaise`. Meter amounts travel in money while the view shows
 * points, 100 to the unit here, so a credit of 10 reads 1000.
 */
#include "slotgame/components/panel/CommonPanelMediator.h"

#include <cmath>

#include "foundation/events/MobileEvent.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "platform/input/KeyInput.h"
#include "platform/loop/TestScheduler.h"
#include "reels/ui/ButtonController.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/models/KeyCommand.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"
#include "slotgame/components/panel/PanelButton.h"
#include "slotgame/components/panel/PanelSounds.h"
#include "slotgame/components/panel/PanelTestSupport.h"
#include "slotgame/components/youwon/YouWon.h"

namespace components::panel {
namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;
using common::models::KeyCommand;
using games::common::mvc::models::CommonMeterModel;

// The amount is money, not points: `meter(CREDIT_METER, 0.05)` gives a credit of 5 points, which
// is less than the usual stake of 10.
platform::ObjectPtr meter(const char* type, double money) {
    auto model = std::make_shared<CommonMeterModel>();
    model->Type = type;
    model->Value = money;
    return model;
}

// The stake is already in points, unlike a meter's value. The index counts from 0 up to and
// including `maxIndex`, so `bet(10, 1, 2)` is the middle one of three and leaves room in both
// directions.
platform::ObjectPtr bet(double stakeInPoints, std::int32_t index, std::int32_t maxIndex) {
    auto model = std::make_shared<common::models::Bet>();
    model->stakeInPoints = stakeInPoints;
    model->index = index;
    model->maxIndex = maxIndex;
    return model;
}

// `left` counts the games still to come after the current one, so the panel works out the game
// number as total minus left: 10 and 9 read as game 1 of 10.
platform::ObjectPtr autoplay(bool active, std::int32_t total, std::int32_t left) {
    auto state = std::make_shared<common::models::AutoPlayState>();
    state->active = active;
    state->gamesTotal = total;
    state->gamesLeft = left;
    return state;
}

platform::ObjectPtr number(double value) {
    return std::make_shared<platform::Number>(value);
}

// The clock of the game-round service's command queue is installed before the panel's, so that
// the panel's stays the one in use while a round of the layer's logics runs beside it.
struct QueueClockFirst {
    // The call is made for its side effect of creating the clock. Base classes are constructed in
    // the order they are listed, so the fixture below has to name this one ahead of
    // `PanelFixture`; swapped round, the queue's clock would be the last one installed.
    QueueClockFirst() { ::client::testing::testScheduler(); }
};

// An idle panel: 1000 points of credit, a stake of 10 points at the second of three bets, the
// interface enabled and the one-shot start allowed.
class CommonPanelMediatorTest : private QueueClockFirst, public testing::PanelFixture {
protected:
    // The panel must be open before the listener is added and the state is sent. The credit and
    // sound records are emptied last, so what the setup itself caused does not count in a test.
    // `views.raised` is not emptied here, which is why tests that compare raised actions clear it
    // themselves.
    void SetUp() override {
        PanelFixture::SetUp();
        showPanel();
        // Keeps the credit carried by each event, in points. An event without a number is recorded
        // as -1 rather than dropped, so it still shows up in the count and in a comparison.
        view->addEventListener(events::MobileEvent::ACCOUNT_CREDIT, [this](
                                                                        const platform::events::EventPtr& e) {
            const auto event = std::dynamic_pointer_cast<events::MobileEvent>(e);
            const auto value = event ? std::dynamic_pointer_cast<platform::Number>(event->data()) : nullptr;
            credits.push_back(value ? value->value() : -1);
        });
        send(C::SET_METER_ACTION, meter(CommonMeterModel::CREDIT_METER, 10));
        send(A::SET_BET_ACTION, bet(10, 1, 2));
        send(C::ENABLE_INTERFACE_ACTION);
        send(A::ON_ONE_SHOT_START_CHANGED, number(1));
        credits.clear();
        sounds.played.clear();
    }

    // Whether a button is enabled is read from its button mode, not from its frame, because a
    // disabled button can still show an active frame, as the chosen entry of the game-count menu
    // does.
    bool enabled(const platform::display::MovieClipPtr& button) const { return button->buttonMode(); }
    // Sounds are compared by object identity, so this works as long as a sound accessor hands out
    // the same object on each call. An empty record counts as not played.
    bool lastPlayed(const platform::sound::SoundPtr& sound) const {
        return !sounds.played.empty() && sounds.played.back() == sound.get();
    }
    // Looks through everything since the record was last cleared, for sounds that others may have
    // followed.
    bool played(const platform::sound::SoundPtr& sound) const {
        return std::find(sounds.played.begin(), sounds.played.end(), sound.get()) != sounds.played.end();
    }
    std::string shown(const std::shared_ptr<platform::display::TextField>& field) const {
        return field->text();
    }

    std::vector<double> credits;
};

// The win shown is emptied into the credit one digit at a time, the highest first: 235 goes to 135
// and 35, then by tens to 5, then by ones to 0. That is ten steps 100 ms apart, and the count ends
// 500 ms after the last one, so at 1500 ms. A win of 1000 needs a single step and ends at 600 ms.
// Credit and win shown always add up to the final credit, so the first event for 235 carries 1235
// - 135 = 1100.
TEST_F(CommonPanelMediatorTest, WinCountsIntoTheCreditDigitByDigit) {
    struct Case {
        double winPoints;
        std::vector<std::string> winSteps;
        double doneAfterMs;
    };
    const std::vector<Case> cases = {
        {235, {"135", "35", "25", "15", "5", "4", "3", "2", "1", "0"}, 1500},
        {1000, {"0"}, 600},
    };
    for (const auto& c : cases) {
        send(C::SET_METER_ACTION, meter(CommonMeterModel::WIN_METER, c.winPoints / 100));
        credits.clear();
        double doneAt = -1;
        // Notes the time at which the end is announced. The handler refers to locals of this loop
        // pass, so it has to be taken off again before the pass ends.
        views.onRaise = [&](const std::string& id, const platform::ObjectPtr&) {
            if (id == A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION) {
                doneAt = scheduler.now();
            }
        };
        const double start = scheduler.now();
        // The action carries the credit after the win, not the win itself: for 235 points on top
        // of 1000 it is 12.35.
        send(A::ACCOUNT_WIN_ACTION, number((1000 + c.winPoints) / 100));
        EXPECT_TRUE(lastPlayed(PanelSounds::winCountLoop()));
        std::vector<std::string> winSteps;
        // Moves by exactly one step interval at a time, so no two steps fall into one comparison.
        // The limit of 40 turns a count that never ends into a failed expectation instead of an
        // endless loop.
        for (int step = 0; step < 40 && doneAt < 0; ++step) {
            const std::string before = shown(view->winValueGui());
            scheduler.advance(100);
            if (shown(view->winValueGui()) != before) {
                winSteps.push_back(shown(view->winValueGui()));
            }
        }
        EXPECT_EQ(winSteps, c.winSteps) << c.winPoints;
        EXPECT_DOUBLE_EQ(doneAt - start, c.doneAfterMs) << c.winPoints;
        EXPECT_TRUE(played(PanelSounds::winCountEnd()));
        EXPECT_EQ(shown(view->creditValueGui()), std::to_string(int(1000 + c.winPoints)));
        // One event per step, the end step included, with the credit of that moment.
        ASSERT_EQ(credits.size(), c.winSteps.size() + 1) << c.winPoints;
        EXPECT_DOUBLE_EQ(credits.front(), 1000 + c.winPoints - std::stod(c.winSteps.front()));
        EXPECT_DOUBLE_EQ(credits.back(), 1000 + c.winPoints);
        // The next case reckons from 1000 points again, so the credit just won has to be taken
        // back.
        send(C::SET_METER_ACTION, meter(CommonMeterModel::CREDIT_METER, 10));
        views.onRaise = nullptr;
    }
}

// With nothing in the win meter there are no digits to move, so the credit goes from 1000 to 1250
// in one write, with one event, and the end is raised before `send` returns, without any time
// passing.
TEST_F(CommonPanelMediatorTest, NoWinShownMakesTheCreditJumpAndEndsTheCountAtOnce) {
    send(C::SET_METER_ACTION, meter(CommonMeterModel::WIN_METER, 0));
    views.raised.clear();
    send(A::ACCOUNT_WIN_ACTION, number(12.5));
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION});
    EXPECT_EQ(shown(view->creditValueGui()), "1250");
    EXPECT_EQ(credits, std::vector<double>{1250});
}

// The round's last answer named no credit, so the credit to account is the one shown: no figure
// below it is counted up, the win shown stays, and the count ends at once.
TEST_F(CommonPanelMediatorTest, ACreditThatDoesNotHoldTheWinShownStaysAsItIs) {
    send(C::SET_METER_ACTION, meter(CommonMeterModel::WIN_METER, 5.5));
    views.raised.clear();
    // The credit to account is 1000 and the win shown is 550. Counting would have to begin from
    // 1000 - 550 = 450, below the 1000 already on display.
    send(A::ACCOUNT_WIN_ACTION, number(10));
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION});
    // Lets far more time pass than a count takes, to show that no step was left waiting.
    scheduler.advance(5000);
    EXPECT_EQ(credits, std::vector<double>{1000});
    EXPECT_EQ(shown(view->creditValueGui()), "1000");
    EXPECT_EQ(shown(view->winValueGui()), "550");
}

TEST_F(CommonPanelMediatorTest, EveryCreditWriteIsReportedEvenWhenUnchanged) {
    send(C::SET_METER_ACTION, meter(CommonMeterModel::CREDIT_METER, 10));
    send(C::SET_METER_ACTION, meter(CommonMeterModel::CREDIT_METER, 10));
    // A new denomination makes the panel write its credit again, which is why this adds a third
    // event although no meter was sent.
    send(A::DENOMINATION_CHANGED);
    EXPECT_EQ(credits, (std::vector<double>{1000, 1000, 1000}));
    send(C::SET_METER_ACTION, meter(CommonMeterModel::STAKE_METER, 99));
    EXPECT_EQ(credits.size(), 3u) << "other meter types change nothing";
}

// The stake is 10 points at the middle bet, so neither bet button is held back by the end of the
// range. A credit of 0.05 is 5 points and blocks starting, but not changing the bet. Free spins
// from the portal need no credit, yet fix the bet. While a game runs, spin stays enabled because
// it can arm the next start.
TEST_F(CommonPanelMediatorTest, ButtonsFollowMoneyInterfaceAndPortalFreeSpins) {
    struct Case {
        const char* what;
        double creditMoney;
        bool interfaceEnabled;
        bool portalFreeSpins;
        bool spin, autoStart, betButtons;
    };
    const std::vector<Case> cases = {
        {"idle with money", 10, true, false, true, true, true},
        {"credit below the stake: the bet can still be lowered", 0.05, true, false, false, false, true},
        {"credit below the stake in portal free spins", 0.05, true, true, true, true, false},
        {"a game runs", 10, false, false, true, false, false},
    };
    // One panel serves all the cases, so each of them sets all three inputs; otherwise the free
    // spins or the disabled interface of one case would leak into the next.
    for (const auto& c : cases) {
        send(C::SET_METER_ACTION, meter(CommonMeterModel::CREDIT_METER, c.creditMoney));
        send(A::SET_GLOBAL_FREE_SPIN_INFO,
             c.portalFreeSpins ? common::models::FreeGameInfo::createFromString("3|10") : nullptr);
        send(c.interfaceEnabled ? C::ENABLE_INTERFACE_ACTION : C::DISABLE_INTERFACE_ACTION);
        EXPECT_EQ(enabled(view->spinButtonGui()), c.spin) << c.what;
        EXPECT_EQ(enabled(view->autoStartButtonGui()), c.autoStart) << c.what;
        EXPECT_EQ(enabled(view->betPlusButtonGui()), c.betButtons) << c.what;
        EXPECT_EQ(enabled(view->betMinusButtonGui()), c.betButtons) << c.what;
    }
}

// "3|10" means 3 free games left out of 10, shown as game 10 - 3 = 7. The button skips the
// game-count menu and raises the start itself with 2147483647, the largest 32-bit signed value,
// which the panel treats as a number of games without end.
TEST_F(CommonPanelMediatorTest, PortalFreeSpinsStartEndlessAutoplayFromTheAutoStartButton) {
    send(A::SET_GLOBAL_FREE_SPIN_INFO, common::models::FreeGameInfo::createFromString("3|10"));
    EXPECT_EQ(shown(view->gameOverLabelGui()), "FREE GAME 7 OF 10");
    views.raised.clear();
    tap(view->autoStartButtonGui());
    ASSERT_EQ(raisedIds(), std::vector<std::string>{A::AUTO_START});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(views.raised[0].second)->value(), 2147483647);
    EXPECT_FALSE(view->autoStartMenuGui()->visible());
    EXPECT_TRUE(sounds.played.empty());
}

// The button stays enabled although the interface is disabled, since it is the way to stop
// autoplay. The tap merely asks for the stop and makes no sound; the off sound follows when the
// state logic reports the change. After that the disabled interface applies to this button too.
TEST_F(CommonPanelMediatorTest, DuringAutoplayTheAutoStartButtonSwitchesItOffQuietly) {
    send(C::DISABLE_INTERFACE_ACTION);
    send(A::ON_AUTOPLAY_CHANGED, autoplay(true, 10, 9));
    EXPECT_TRUE(lastPlayed(PanelSounds::autoStartOn()));
    EXPECT_TRUE(enabled(view->autoStartButtonGui()));
    EXPECT_EQ(view->autoStartButtonGui()->currentFrame(), 5) << "up while active";
    sounds.played.clear();
    views.raised.clear();
    tap(view->autoStartButtonGui());
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::SWITCH_OFF_AUTO_START});
    EXPECT_TRUE(sounds.played.empty());
    send(A::ON_AUTOPLAY_CHANGED, autoplay(false, 0, 0));
    EXPECT_TRUE(lastPlayed(PanelSounds::autoStartOff()));
    EXPECT_FALSE(enabled(view->autoStartButtonGui()));
}

TEST_F(CommonPanelMediatorTest, StatusLineShowsGameOverAutoplayProgressOrNothing) {
    EXPECT_EQ(shown(view->gameOverLabelGui()), "GAME OVER");
    send(C::PRIMARY_WAGER_ACTION, std::make_shared<platform::List>());
    EXPECT_FALSE(view->gameOverLabelGui()->visible());
    send(A::ON_AUTOPLAY_CHANGED, autoplay(true, 10, 9));
    EXPECT_TRUE(view->gameOverLabelGui()->visible());
    EXPECT_EQ(shown(view->gameOverLabelGui()), "GAME 1 OF 10");
    // An endless count has no meaningful "of" figure, so the line is hidden instead of showing a
    // huge number.
    send(A::ON_AUTOPLAY_CHANGED, autoplay(true, 2147483647, 2147483647));
    EXPECT_FALSE(view->gameOverLabelGui()->visible());
    views.raised.clear();
    send(A::ANIMATE_GAME_OVER);
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::ANIMATE_GAME_OVER_DONE});
    EXPECT_EQ(shown(view->gameOverLabelGui()), "GAME OVER");
    EXPECT_EQ(mediator->namedState()->state(), "idle");
}

// Under the restore notice the panel is left as the state logic leaves it once the first money is
// in: every action it raised for the panel reaches a panel just opened, and the player finds no
// button lit and none that a tap or a key brings to life. The restored round then shows as the
// round of a wager, until its game over.
TEST_F(CommonPanelMediatorTest, ARestoredRoundIsShownAsTheRoundOfAWager) {
    // A separate round produces the actions a real restore raises. The panel is then opened afresh
    // and fed those actions, so it starts without the idle state from the setup.
    common::testing::BrivaneRound game;
    game.raise(C::RESTORE_STARTED_ACTION, number(1));
    game.ready();
    showPanel();
    const auto& ids = game.round.raised->ids;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A recorded entry may have further text after the id, separated by a space. Without a
        // space `find` returns `npos` and the whole entry is the id. The models are held in
        // parallel, at the same index.
        const auto id = ids[i].substr(0, ids[i].find(' '));
        const auto& panelActions = CommonPanelViewCreator::panelActions();
        if (std::any_of(panelActions.begin(), panelActions.end(),
                        [&](const auto* action) { return *action == id; })) {
            send(id, game.round.raised->models[i]);
        }
    }
    // Guards the checks that follow: a panel that had received nothing would be dark as well, and
    // they would pass without proving anything.
    ASSERT_EQ(shown(view->creditValueGui()), "10000") << "the first money did not reach the panel";
    views.raised.clear();
    sounds.played.clear();
    for (const auto& button : {view->spinButtonGui(), view->autoStartButtonGui(), view->betPlusButtonGui(),
                               view->betMinusButtonGui(), view->winTableButtonGui()}) {
        EXPECT_EQ(button->currentFrame(), ui::ButtonController::FRAME_DISABLED)
            << button->name() << " is lit";
        tap(button);
    }
    // The keys go through the stage like real ones, so this covers the route that does not depend
    // on a button being tapped.
    platform::input::KeyInput keys{stage};
    for (const std::uint32_t key :
         {KeyCommand::PRIMARY_BUTTON[0], KeyCommand::PRIMARY_BUTTON[3], KeyCommand::AUTO_START[0],
          KeyCommand::BET_PLUS[0], KeyCommand::BET_MINUS[0], KeyCommand::WINPLAN[0]}) {
        keys.keyDown(key);
    }
    EXPECT_TRUE(raisedIds().empty());
    EXPECT_TRUE(sounds.played.empty());

    // From here on the panel leaves the notice: the status line is hidden and the state is
    // "primary", as after a wager.
    send(A::RESTORED_ROUND_STARTED);
    send(A::ON_ONE_SHOT_START_CHANGED, number(1));
    EXPECT_FALSE(view->gameOverLabelGui()->visible());
    EXPECT_EQ(mediator->namedState()->state(), "primary");
    EXPECT_TRUE(enabled(view->spinButtonGui())) << "spin arms the next start, as in any round";
    EXPECT_FALSE(enabled(view->betPlusButtonGui()));
    send(A::ANIMATE_GAME_OVER);
    EXPECT_TRUE(view->gameOverLabelGui()->visible());
    EXPECT_EQ(shown(view->gameOverLabelGui()), "GAME OVER");
}

TEST_F(CommonPanelMediatorTest, MenuOffersNineCountsAndKeepsTheChoiceLitForHalfASecond) {
    std::vector<std::string> labels;
    for (int i = 0; i < 9; ++i) {
        labels.push_back(std::dynamic_pointer_cast<platform::display::TextField>(
                             view->autoStartMenuButtonGui(i)->getChildByName("label"))
                             ->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "10", "25", "50", "100", "250", "500", "1000", "∞"}));

    tap(view->autoStartButtonGui());
    EXPECT_TRUE(view->autoStartMenuGui()->visible());
    EXPECT_TRUE(lastPlayed(PanelButton::clickSound()));
    views.raised.clear();
    // The answer is sent while the tap is still being handled, so the menu has to keep the choice
    // visible even though the interface is disabled and autoplay begins during that very call.
    views.onRaise = [this](const std::string& id, const platform::ObjectPtr&) {
        if (id == A::AUTO_START) {
            // The state logic answers at once, as it does.
            send(C::DISABLE_INTERFACE_ACTION);
            send(A::ON_AUTOPLAY_CHANGED, autoplay(true, 25, 24));
        }
    };
    tap(view->autoStartMenuButtonGui(2));
    ASSERT_EQ(raisedIds(), std::vector<std::string>{A::AUTO_START});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(views.raised[0].second)->value(), 25);
    scheduler.advance(499);
    EXPECT_TRUE(view->autoStartMenuGui()->visible());
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(enabled(view->autoStartMenuButtonGui(i))) << i;
        // Frames above 4 are the active ones. The chosen entry, index 2 for 25 games, keeps such a
        // frame while it is disabled like the rest.
        EXPECT_EQ(view->autoStartMenuButtonGui(i)->currentFrame() > 4, i == 2) << i;
    }
    scheduler.advance(1);
    EXPECT_FALSE(view->autoStartMenuGui()->visible());
    // Without this the next choice from the menu would be answered with autoplay again, and the
    // steps below could not be sent one at a time.
    views.onRaise = nullptr;

    // Autoplay that ends within the half second hides the menu at once.
    send(A::ON_AUTOPLAY_CHANGED, autoplay(false, 0, 0));
    send(C::ENABLE_INTERFACE_ACTION);
    tap(view->autoStartButtonGui());
    tap(view->autoStartMenuButtonGui(0));
    // Autoplay was already off, so this report changes nothing and must not cut the half second
    // short. Going on and then off again is a change, and hides the menu without the clock moving.
    send(A::ON_AUTOPLAY_CHANGED, autoplay(false, 0, 0));
    EXPECT_TRUE(view->autoStartMenuGui()->visible()) << "no change of autoplay, no early hide";
    send(A::ON_AUTOPLAY_CHANGED, autoplay(true, 5, 4));
    send(A::ON_AUTOPLAY_CHANGED, autoplay(false, 0, 0));
    EXPECT_FALSE(view->autoStartMenuGui()->visible());
}

// The sound depends on where the step leads, not on the button alone. With a highest index of 2,
// going up from 1 reaches 2 and plays the maximum sound, up from 0 reaches 1 and plays the middle
// one, and down from 1 reaches 0 and plays the minimum one. In kiosk mode the buttons stay enabled
// at both ends, and a step from there plays the middle sound.
TEST_F(CommonPanelMediatorTest, BetButtonsPlayTheirStepSound) {
    struct Case {
        const char* what;
        bool kiosk;
        std::int32_t index;
        bool plus;
        bool enabledThere;
        platform::sound::SoundPtr sound;
        const std::string* action;
    };
    const std::vector<Case> cases = {
        {"up to the highest", false, 1, true, true, PanelSounds::betMax(), &S::BET_UP_ACTION},
        {"up in the middle", false, 0, true, true, PanelSounds::betMid(), &S::BET_UP_ACTION},
        {"down to the lowest", false, 1, false, true, PanelSounds::betMin(), &S::BET_DOWN_ACTION},
        {"kiosk up at the highest", true, 2, true, true, PanelSounds::betMid(), &S::BET_UP_ACTION},
        {"kiosk down at the lowest", true, 0, false, true, PanelSounds::betMid(), &S::BET_DOWN_ACTION},
    };
    for (const auto& c : cases) {
        gui->parameters->kioskMode = c.kiosk;
        showPanel();
        // A newly opened panel knows nothing of the state sent in the setup, so credit, bet,
        // interface and one-shot start are sent again.
        send(C::SET_METER_ACTION, meter(CommonMeterModel::CREDIT_METER, 10));
        send(A::SET_BET_ACTION, bet(10, c.index, 2));
        send(C::ENABLE_INTERFACE_ACTION);
        send(A::ON_ONE_SHOT_START_CHANGED, number(1));
        const auto button = c.plus ? view->betPlusButtonGui() : view->betMinusButtonGui();
        ASSERT_EQ(enabled(button), c.enabledThere) << c.what;
        views.raised.clear();
        tap(button);
        EXPECT_TRUE(lastPlayed(c.sound)) << c.what;
        EXPECT_EQ(raisedIds(), std::vector<std::string>{*c.action}) << c.what;
        // Takes this case's panel off the stage before the next one is opened.
        stage->removeChild(view);
    }
    gui->parameters->kioskMode = false;
    showPanel();
    send(A::SET_BET_ACTION, bet(10, 2, 2));
    send(C::ENABLE_INTERFACE_ACTION);
    EXPECT_FALSE(enabled(view->betPlusButtonGui())) << "without kiosk mode the highest bet is the end";
}

// The three values of the one-shot start appear here: 1 from the setup lets spin be pressed during
// a game, 2 shows it as active because the next start is armed, and 0 disables it. The tap raises
// the start and leaves the button's look to the answer.
TEST_F(CommonPanelMediatorTest, SpinDuringAGameArmsTheOneShotStart) {
    send(C::DISABLE_INTERFACE_ACTION);
    EXPECT_TRUE(enabled(view->spinButtonGui()));
    views.raised.clear();
    tap(view->spinButtonGui());
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::START});
    EXPECT_TRUE(lastPlayed(PanelButton::clickSound()));
    send(A::ON_ONE_SHOT_START_CHANGED, number(2));
    EXPECT_GT(view->spinButtonGui()->currentFrame(), 4) << "active";
    send(A::ON_ONE_SHOT_START_CHANGED, number(0));
    EXPECT_FALSE(enabled(view->spinButtonGui()));
}

// The spin button belongs to a stack of owners, and the panel hands that stack out when the views
// are initialised. Whoever is activated on it takes over the label, the icon and the click, so a
// tap runs the `collect` callback and raises no start. Deactivating that owner gives the button
// back to spin.
TEST_F(CommonPanelMediatorTest, PublishesTheSpinButtonStackToItsOtherOwners) {
    views.raised.clear();
    send(A::INIT_VIEWS);
    ASSERT_EQ(raisedIds(), std::vector<std::string>{A::SET_PANEL_CONTROLLER});
    const auto controller = std::dynamic_pointer_cast<buttonstack::PanelController>(views.raised[0].second);
    ASSERT_TRUE(controller && controller->primaryButtonStack);
    const auto label = std::dynamic_pointer_cast<platform::display::TextField>(
        view->spinButtonGui()->getChildByName("label"));
    EXPECT_EQ(label->text(), "SPIN");
    int collects = 0;
    buttonstack::ButtonProxy collect{[&] { ++collects; }, "COLLECT"};
    controller->primaryButtonStack->activate(collect);
    EXPECT_EQ(label->text(), "COLLECT");
    EXPECT_FALSE(view->spinButtonGui()->getChildByName("icon")->visible());
    views.raised.clear();
    tap(view->spinButtonGui());
    EXPECT_EQ(collects, 1);
    EXPECT_TRUE(views.raised.empty());
    buttonstack::ButtonStack::deactivate(collect);
    EXPECT_EQ(label->text(), "SPIN");
}

TEST_F(CommonPanelMediatorTest, StartMenuButtonLeavesForTheShell) {
    params::MobileParameter::GAME_CLASS_Name = "Quintel";
    int leaving = 0;
    // Listens on the stage rather than on the button, since it is there that the request to leave
    // must arrive.
    stage->addEventListener(events::MobileEvent::GO_TO_START_MENU,
                            [&](const platform::events::EventPtr&) { ++leaving; });
    tap(view->goToStartMenuButtonGui());
    EXPECT_EQ(leaving, 1);
    EXPECT_TRUE(lastPlayed(PanelButton::clickSound()));
    // The name is reset to the four-letter text "null", not to an empty string.
    EXPECT_EQ(params::MobileParameter::GAME_CLASS_Name, "null");
}

// The summary appears 1000 ms after the request, stays for 3000 ms and is then removed from its
// holder; the done action is raised at that point and not before. The clock is stopped at 999 ms
// and again 1 ms later to pin down the delay.
TEST_F(CommonPanelMediatorTest, PortalFreeSpinSummaryPlaysOnceAndHandsBack) {
    params::MobileParameter::GAME_CLASS_Name = "Vorrick";
    send(A::SET_GLOBAL_FREE_SPIN_INFO, common::models::FreeGameInfo::createFromString("0|10"));
    auto statistics = std::make_shared<common::models::GlobalFreeSpinStatistics>();
    statistics->win = 420;
    for (int i = 0; i < 10; ++i) {
        statistics->gameCounter.increment();
    }
    views.raised.clear();
    send(A::SHOW_GLOBAL_FREE_SPIN_RESULT, statistics);
    const auto holder = view->youWonPlaceHolderGui();
    scheduler.advance(999);
    EXPECT_EQ(holder->numChildren(), 0);
    scheduler.advance(1);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(played(youwon::YouWon::sound()));
    const auto summary =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(holder->getChildAt(0));
    EXPECT_EQ(summary->rotation(), 90);
    const auto row = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        summary->getChildByName("info0"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(row->getChildByName("value"))->text(),
              "10");
    scheduler.advance(3000);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(raisedIds(), std::vector<std::string>{A::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE});
    EXPECT_EQ(shown(view->gameOverLabelGui()), "GAME OVER");
    // The portal's free spins had locked the bet, so an enabled button shows that the panel has
    // returned to normal play.
    EXPECT_TRUE(enabled(view->betPlusButtonGui()));
}

// A win count and a free-spin summary are both under way when the mediator is destroyed. The count
// of 235 would take 1500 ms and the summary 1000 + 3000 ms, so the 5000 ms that follow outlast
// both. Any timer that survived the destruction would raise an action or fill the holder.
TEST_F(CommonPanelMediatorTest, NothingFiresIntoAPanelThatIsGone) {
    send(C::SET_METER_ACTION, meter(CommonMeterModel::WIN_METER, 2.35));
    send(A::ACCOUNT_WIN_ACTION, number(12.35));
    tap(view->autoStartButtonGui());
    send(A::SHOW_GLOBAL_FREE_SPIN_RESULT, std::make_shared<common::models::GlobalFreeSpinStatistics>());
    scheduler.advance(100);
    mediator->destroy();
    mediator.reset();
    views.raised.clear();
    scheduler.advance(5000);
    EXPECT_TRUE(views.raised.empty());
    EXPECT_EQ(view->youWonPlaceHolderGui()->numChildren(), 0);
}

// The parameters are read again whenever the denomination changes, so a single panel goes through
// all the cases. The kiosk's own currency applies until the euro flag overrides it, while the
// rouble flag works without kiosk mode.
TEST_F(CommonPanelMediatorTest, DenominationLineShowsThePointValueWithKioskOverrides) {
    struct Case {
        const char* what;
        bool kiosk, kioskEur, kioskRub;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"plain", false, false, false, "1 POINT = 0.01 €"},
        {"kiosk of its own currency", true, false, false, "1 POINT = 0.25 Kč"},
        {"euro kiosk", true, true, false, "1 POINT = 0.01 €"},
        {"rouble", false, false, true, "1 POINT = 0.50 ₽"},
    };
    for (const auto& c : cases) {
        gui->parameters->kioskMode = c.kiosk;
        gui->parameters->kioskEur = c.kioskEur;
        gui->parameters->kioskRub = c.kioskRub;
        send(A::DENOMINATION_CHANGED);
        EXPECT_EQ(shown(view->denominationLabelGui()), c.line) << c.what;
    }
}

TEST_F(CommonPanelMediatorTest, ClockHandsShowTheLocalTime) {
    // The offset is in minutes, west of UTC being negative: -8 * 60 - 26 = -506.
    scheduler.setTimeZone(platform::loop::TimeZone::fixed(-8 * 60 - 26, "X"));
    // 22:13:20 UTC less 8 h 26 min is 13:47:20.
    scheduler.advance(1000);
    const auto clock = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        view->clockButtonGui()->getChildByName("clock"));
    // Rotations read back within ±180 degrees.
    const auto turned = [](double degrees) { return std::fmod(degrees + 360, 360); };
    // A dial has 60 marks of 6 degrees. The hour hand moves 5 marks per hour and one more for each
    // full 12 minutes, so 13:47 gives 5 * 1 + 3 = 8 marks, or 48 degrees.
    EXPECT_DOUBLE_EQ(turned(clock->getChildByName("hourHand")->rotation()), 6 * (5 * 1 + 3));
    EXPECT_DOUBLE_EQ(turned(clock->getChildByName("minuteHand")->rotation()), 6 * 47);
}

} // namespace
} // namespace components::panel
