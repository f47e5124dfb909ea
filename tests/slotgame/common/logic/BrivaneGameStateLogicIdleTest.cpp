// What the state logic does between rounds: autoplay, the one-shot start, the portal free spins,
// the reality check and the fun-play offers of the idle chain, over whole rounds of the slot
// game layer with the stub game view.

#include "foundation/params/MobileParameter.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "platform/loop/TestScheduler.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/GamesTextsDouble.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/mobile/MobileActionHandler.h"
#include "slotgame/common/models/Bet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::testing::SlotRound;
using testing::BrivaneRound;
using testing::outcome;
using testing::paylineWins;
using A = common::actions::BrivaneActionCreator;
using C = CommonActionsCreator;
using L = BrivaneGameStateLogic;
using Ids = std::vector<std::string>;

const std::string IDLE = "GameCycleStates.GameIdleActive";
constexpr double HOUR_MS = 3'600'000;

std::size_t countOf(const Ids& raised, const std::string& id) {
    return static_cast<std::size_t>(std::count(raised.begin(), raised.end(), id));
}

// Answers the wager just sent, accepted with an outcome, and the game end with the final credit.
// A win is paid on line 0; the named parameters (such as "GlobalFreespins") go with the wager.
void playRound(BrivaneRound& game, double credit = 99.5, double win = 0, const std::string& parameters = "") {
    const std::string wins = win > 0 ? paylineWins({{"0", "w1", win}}) : "";
    game.round.receive("<PrimaryWagerResponse CommandId=\"" + game.round.lastCommandId() +
                       "\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"0.5\" FinalCredits=\"" +
                       platform::number::toString(credit) + "\"><BetInfo BetId=\"B1\" Status=\"OK\"/>" +
                       SlotRound::parameter("SlotGameOutcome", outcome("1", "2|3|4", wins)) + parameters +
                       "</PrimaryWagerResponse>");
    game.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"" +
                       platform::number::toString(credit + win) + "\"");
}

std::string globalFreeSpins(const std::string& value) {
    return SlotRound::parameter(L::GLOBAL_FREE_SPINS, value);
}

// The dialogs' texts are their keys.
class DialogTexts {
public:
    DialogTexts() { params::MobileParameter::GAME_CLASS_Name = "Quintel"; }
    ~DialogTexts() { params::MobileParameter::GAME_CLASS_Name = "null"; }

private:
    std::shared_ptr<common::testing::GamesTextsDouble> _texts = common::testing::GamesTextsDouble::install({
        {"realityCheckDialogHeading", "realityCheckDialogHeading"},
        {"betRejectedHeading", "betRejectedHeading"},
        {"generalBetRejectedText", "generalBetRejectedText %0"},
        {"freeSpinDialogTitle", "freeSpinDialogTitle"},
        {"checkRealPlayTitle", "checkRealPlayTitle"},
        {"takeWinForRealPlayTitle", "takeWinForRealPlayTitle"},
    });
};

// The shell's side of MobileActionHandler, registered for one test.
struct ShellScreens : mobile::IMobileAction {
    void doAction(const std::optional<std::string>& type) override { shown.push_back(type.value_or("")); }
    Ids shown;
};

class RegisteredShell {
public:
    RegisteredShell() { mobile::MobileActionHandler::getInstance().setAction(shell); }
    ~RegisteredShell() { mobile::MobileActionHandler::getInstance().setAction(nullptr); }
    std::shared_ptr<ShellScreens> shell = std::make_shared<ShellScreens>();
};

TEST(BrivaneGameStateLogicTest, AutoplayCountsItsGamesAndHandsTheInterfaceBackAfterTheLast) {
    BrivaneRound game;
    game.ready();
    const auto from = game.mark();
    game.raise(A::AUTO_START, std::make_shared<platform::Number>(10));
    const auto& autoplay = game.state().autoplayState();
    EXPECT_TRUE(autoplay.active);
    EXPECT_EQ(autoplay.gamesTotal, 10);
    EXPECT_EQ(autoplay.gamesLeft, 9);
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_ESCROW) << "first game at once";
    for (int played = 1; played < 10; ++played) {
        playRound(game);
        EXPECT_EQ(autoplay.gamesLeft, 9 - played) << "after game " << played;
        EXPECT_TRUE(game.state().AutoplayActive());
    }
    const auto last = game.mark();
    playRound(game);
    EXPECT_FALSE(autoplay.active);
    EXPECT_EQ(autoplay.gamesTotal, 0);
    EXPECT_EQ(autoplay.gamesLeft, 0);
    const auto afterLast = game.raisedSince(last);
    EXPECT_EQ(countOf(afterLast, C::MAKE_BET_ACTION), 0u);
    EXPECT_EQ(countOf(afterLast, C::ENABLE_INTERFACE_ACTION), 1u);
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
    const auto all = game.raisedSince(from);
    EXPECT_EQ(countOf(all, C::MAKE_BET_ACTION), 10u);
    // The switch on, nine automatic starts and the switch off.
    EXPECT_EQ(countOf(all, A::ON_AUTOPLAY_CHANGED), 11u);
    EXPECT_EQ(game.count(C::PRIMARY_WAGER_ACTION), 10u);
}

// Endless autoplay never counts down, and ends only by the player, a dialog, a refused wager or
// too little money.
TEST(BrivaneGameStateLogicTest, EndlessAutoplayKeepsItsCountUntilSomethingEndsIt) {
    struct Case {
        const char* what;
        std::function<void(BrivaneRound&)> end;
    };
    const std::vector<Case> cases = {
        {"the player switches it off",
         [](BrivaneRound& g) {
             g.raise(A::SWITCH_OFF_AUTO_START);
             playRound(g);
         }},
        {"the money no longer covers the stake", [](BrivaneRound& g) { playRound(g, 0.25); }},
        {"a refused wager", [](BrivaneRound& g) { g.answerWager("", 99.5, "INSUFFICIENT_FUNDS"); }},
    };
    for (const auto& c : cases) {
        BrivaneRound game;
        game.ready();
        game.raise(A::AUTO_START, std::make_shared<platform::Number>(L::ENDLESS));
        for (int i = 0; i < 3; ++i) {
            playRound(game);
            EXPECT_EQ(game.state().autoplayState().gamesLeft, L::ENDLESS) << c.what;
        }
        EXPECT_EQ(game.state().autoplayState().gamesTotal, L::ENDLESS) << c.what;
        const auto from = game.mark();
        c.end(game);
        EXPECT_FALSE(game.state().autoplayState().active) << c.what;
        EXPECT_EQ(countOf(game.raisedSince(from), C::MAKE_BET_ACTION), 0u) << c.what;
        EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 1u) << c.what;
    }
}

TEST(BrivaneGameStateLogicTest, SpinPressedDuringAGameStartsExactlyOneFurtherGame) {
    struct Case {
        const char* what;
        int presses;
        double win;
        std::size_t games;
    };
    for (const Case& c : {Case{"one press", 1, 0, 2}, Case{"a second press disarms", 2, 0, 1},
                          Case{"a win shown in the round disarms", 1, 1, 1}}) {
        BrivaneRound game;
        game.ready();
        EXPECT_EQ(game.state().oneShotAutoStartState(), L::ALLOWED) << c.what;
        const auto from = game.mark();
        game.raise(A::START);
        for (int i = 0; i < c.presses; ++i) {
            game.raise(A::START);
        }
        EXPECT_EQ(game.state().oneShotAutoStartState(), c.presses == 1 ? L::ACTIVATED : L::ALLOWED) << c.what;
        playRound(game, 99.5, c.win);
        if (c.games == 2) {
            EXPECT_EQ(game.state().oneShotAutoStartState(), L::ALLOWED) << "consumed";
            playRound(game);
        }
        EXPECT_EQ(countOf(game.raisedSince(from), C::MAKE_BET_ACTION), c.games) << c.what;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.what;
        EXPECT_EQ(game.state().oneShotAutoStartState(), L::ALLOWED) << c.what;
        EXPECT_EQ(game.raisedSince(from).back(), A::ON_ONE_SHOT_START_CHANGED) << c.what;
    }
}

// The portal free spins start and end only at idle: the start plays bet index 0 and shows the
// free-spin dialog, the end shows the summary; an answer without the parameter ends them too.
TEST(BrivaneGameStateLogicTest, PortalFreeSpinsSwitchAtTheNextIdle) {
    for (const std::string& ending : {globalFreeSpins("0|10"), std::string()}) {
        const DialogTexts texts;
        BrivaneRound game;
        game.gui->keepsPopups = true;
        game.ready();
        game.raise(games::slot::common::actions::SlotCommonActionsCreator::BET_UP_ACTION);
        ASSERT_EQ(game.state().CurrentBetIndex(), 1);
        game.raise(A::AUTO_START, std::make_shared<platform::Number>(5));
        playRound(game, 99.5, 0, globalFreeSpins("3|10"));

        EXPECT_TRUE(game.state().GlobalFreeSpinMode());
        EXPECT_EQ(game.state().CurrentBetIndex(), 0);
        const auto bets = game.slot.models<models::Bet>(A::SET_BET_ACTION);
        ASSERT_FALSE(bets.empty());
        const auto info = game.slot.models<models::FreeGameInfo>(A::SET_GLOBAL_FREE_SPIN_INFO);
        ASSERT_EQ(info.size(), 1u);
        EXPECT_EQ(info[0]->numLeft, 3);
        EXPECT_EQ(info[0]->numTotal, 10);
        ASSERT_EQ(game.gui->popups.size(), 1u);
        EXPECT_NE(game.gui->popups[0].find("freeSpinDialogTitle"), std::string::npos) << game.gui->popups[0];
        EXPECT_FALSE(game.state().autoplayState().active) << "a dialog stops autoplay";
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << "waits for the dialog";
        auto from = game.mark();
        game.gui->answer("ok");
        EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 1u);

        // Two portal games, the second one won, then the answer that ends them.
        game.spin();
        const auto wager = game.slot.models<platform::List>(C::PRIMARY_WAGER_ACTION).back();
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::Flag>(wager->items().at(2))->value());
        playRound(game, 99.5, 0, globalFreeSpins("2|10"));
        game.spin();
        playRound(game, 99.5, 2, ending);
        const auto sent = game.slot.models<models::FreeGameInfo>(A::SET_GLOBAL_FREE_SPIN_INFO);
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[1]->numLeft, 2);
        EXPECT_EQ(sent[2]->numLeft, 0);
        EXPECT_EQ(sent[2]->numTotal, 10);

        EXPECT_FALSE(game.state().GlobalFreeSpinMode());
        const auto summary =
            game.slot.models<models::GlobalFreeSpinStatistics>(A::SHOW_GLOBAL_FREE_SPIN_RESULT);
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_EQ(summary[0]->gameCounter.value(), 2);
        EXPECT_DOUBLE_EQ(summary[0]->win, 200);
        // The portal games' stakes are not counted as staked; the first round's is.
        EXPECT_DOUBLE_EQ(game.state().gameStatistic().betWin.bet, 50);
        EXPECT_EQ(game.state().CurrentBetIndex(), 0) << "the bet stays at index 0";
        from = game.mark();
        game.raise(A::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE);
        EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 1u);
    }
}

// A reality check that falls due during a round is shown at the next idle and stops autoplay;
// one that falls due at idle takes the interface until answered. YES plays on, NO leaves.
TEST(BrivaneGameStateLogicTest, TheRealityCheckComesAtIdleAfterAnHourOfRealPlay) {
    struct Case {
        const char* what;
        bool duringRound;
        const char* answer;
    };
    for (const Case& c : {Case{"during a round, yes", true, "yes"}, Case{"at idle, yes", false, "yes"},
                          Case{"at idle, no", false, "no"}}) {
        RegisteredShell shell;
        const DialogTexts texts;
        BrivaneRound game;
        game.gui->keepsPopups = true;
        game.ready();
        // The hour starts at the first accepted wager.
        game.spin();
        playRound(game);
        if (c.duringRound) {
            // Nothing waits for the server while the clock runs on.
            client::testing::testScheduler().advance(HOUR_MS - 1000);
            game.raise(A::AUTO_START, std::make_shared<platform::Number>(L::ENDLESS));
            game.answerWager(outcome("1", "2|3|4"), 99.5);
            client::testing::testScheduler().advance(1000);
            EXPECT_TRUE(game.gui->popups.empty()) << c.what;
            game.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"99.5\"");
        } else {
            const auto idle = game.mark();
            client::testing::testScheduler().advance(HOUR_MS);
            EXPECT_EQ(countOf(game.raisedSince(idle), C::DISABLE_INTERFACE_ACTION), 1u) << c.what;
            EXPECT_EQ(game.state().oneShotAutoStartState(), L::DISSALLOWED) << c.what;
        }
        ASSERT_EQ(game.gui->popups.size(), 1u) << c.what;
        EXPECT_NE(game.gui->popups[0].find("realityCheckDialogHeading"), std::string::npos)
            << game.gui->popups[0];
        EXPECT_FALSE(game.state().autoplayState().active) << c.what;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
        const auto from = game.mark();
        game.gui->answer(c.answer);
        const bool yes = std::string(c.answer) == "yes";
        EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), yes ? 1u : 0u) << c.what;
        EXPECT_EQ(shell.shell->shown, yes ? Ids{} : Ids{L::LAST_SCREEN}) << c.what;
    }
}

// In fun play the take-win and real-play offers come at idle when due; each is offered only on
// an empty screen. YES hands the player to the shell and leaves the game ready for the return.
TEST(BrivaneGameStateLogicTest, TheFunPlayOffersComeWhenDueAndLeaveAPlayableGame) {
    struct Case {
        const char* what;
        double takeWin;
        int realPlayAfter;
        const char* expected;
        const char* answer;
    };
    const Case cases[] = {
        {"take win, yes", 500, 0, "takeWinForRealPlayTitle", "yes"},
        {"take win, no", 500, 0, "takeWinForRealPlayTitle", "no"},
        {"real play, yes", 0, 1, "checkRealPlayTitle", "yes"},
        {"real play, no", 0, 1, "checkRealPlayTitle", "no"},
        {"a popup on screen", 500, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        RegisteredShell shell;
        const DialogTexts texts;
        BrivaneRound game;
        game.gui->keepsPopups = true;
        game.gui->globalParameters->offerTakeWinAmount = c.takeWin;
        game.gui->globalParameters->offerRealPlayAfter = c.realPlayAfter;
        game.gui->globalParameters->offerRealPlay = 10;
        game.state().FreePlay(true);
        game.ready();
        game.raise(A::AUTO_START, std::make_shared<platform::Number>(5));
        if (!c.expected) {
            // Any message up, even one the offers would outrank.
            game.gui->showMessage(std::make_shared<::client::interfaces::gui::ConfigFormModel>(
                "Note", "up", nullptr, 1, 0, nullptr, ::client::interfaces::gui::FormCallback{}, std::nullopt,
                std::nullopt, false, 1));
        }
        // 600 points won for 50 staked: a net win of 550.
        auto from = game.mark();
        playRound(game, 99.5, 6);
        if (!c.expected) {
            EXPECT_EQ(game.gui->popups.size(), 1u) << c.what;
            EXPECT_TRUE(game.state().autoplayState().active) << "no dialog, the series goes on";
            continue;
        }
        ASSERT_EQ(game.gui->popups.size(), 1u) << c.what;
        EXPECT_NE(game.gui->popups[0].find(c.expected), std::string::npos) << game.gui->popups[0];
        EXPECT_FALSE(game.state().autoplayState().active) << c.what;
        EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 0u) << c.what;
        from = game.mark();
        game.gui->answer(c.answer);
        const bool yes = std::string(c.answer) == "yes";
        EXPECT_EQ(shell.shell->shown, yes ? Ids{L::LAST_SCREEN} : Ids{}) << c.what;
        // The game the player comes back to, or goes on with, takes a spin.
        EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 1u) << c.what;
        EXPECT_EQ(game.gui->popups.size(), 1u) << "the same offer is not made again at once";
        if (c.realPlayAfter > 0) {
            EXPECT_EQ(game.gui->globalParameters->offerRealPlayAfter, 11) << c.what;
        }
        // The take-win offer rests for ten accepted wagers.
        game.raise(A::START);
        playRound(game, 99.5, 6);
        EXPECT_EQ(game.gui->popups.size(), 1u) << c.what;
    }
}

// The offer rises by its step after each showing; with a step of 0 it comes at every idle once
// due, but a NO goes on to the game instead of asking again at once.
TEST(BrivaneGameStateLogicTest, TheRealPlayOfferComesAgainAfterEachStepOfWonGames) {
    struct Case {
        int step;
        std::vector<int> offeredAt;
    };
    std::vector<int> everyGame;
    for (int won = 5; won <= 26; ++won) {
        everyGame.push_back(won);
    }
    for (const Case& c : {Case{10, {5, 15, 25}}, Case{0, everyGame}}) {
        const DialogTexts texts;
        BrivaneRound game;
        game.gui->keepsPopups = true;
        game.gui->globalParameters->offerRealPlayAfter = 5;
        game.gui->globalParameters->offerRealPlay = c.step;
        game.state().FreePlay(true);
        game.ready();
        std::vector<int> offered;
        for (int won = 1; won <= 26; ++won) {
            game.raise(A::START);
            const auto shown = game.gui->popups.size();
            playRound(game, 99.5, 1);
            if (game.gui->popups.size() > shown) {
                offered.push_back(won);
                game.gui->answer("no");
                EXPECT_EQ(game.gui->popups.size(), shown + 1) << "asked again at once after " << won;
            }
        }
        EXPECT_EQ(offered, c.offeredAt) << "step " << c.step;
    }
}

TEST(BrivaneGameStateLogicTest, ARefusedWagerShowsTheBetFailedNoticeAndItsClosingAtIdleGoesOn) {
    const DialogTexts texts;
    BrivaneRound game;
    game.gui->keepsPopups = true;
    game.ready();
    game.view().holdSpinning = true;
    game.spin();
    game.answerWager("", 99.5, "GAME_ID_MISMATCH");
    ASSERT_EQ(game.gui->popups.size(), 1u);
    EXPECT_EQ(game.gui->popups[0].rfind("9 ", 0), 0u) << game.gui->popups[0];
    EXPECT_NE(game.gui->popups[0].find("GAME_ID_MISMATCH"), std::string::npos) << game.gui->popups[0];
    // The reels stop under the notice; the idle chain waits for it.
    auto from = game.mark();
    game.view().reportRunning();
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
    EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 0u);
    from = game.mark();
    game.gui->answer("ok");
    EXPECT_EQ(countOf(game.raisedSince(from), C::ENABLE_INTERFACE_ACTION), 1u);
}

} // namespace
} // namespace common::logic
