/*
 * Drives the slot game's state logic through whole wager rounds and checks what it raises, sends,
 * logs and leaves in its state. All but one of the tests build a BrivaneRound, call ready() and
 * then act as the player, the server and the view: a spin or raised action starts a chain, a wager
 * answer carries the outcome, and reportRunning() tells the logic that the reels turn. The checks
 * then read the raised actions, the models they carried, the transport's sent messages and the
 * game state. Order matters: mark() has to be taken just before the step under test, because
 * raisedSince() is compared with it. The remaining test calls the logic's refused operations
 * directly, without a round.
 */
#include "slotgame/common/logic/BrivaneGameStateLogic.h"

#include "comm/client/protocol/RestoreReplayScope.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::actions::SlotCommonActionsCreator;
using testing::BrivaneRound;
using testing::outcome;
using A = common::actions::BrivaneActionCreator;
using Ids = std::vector<std::string>;
namespace betting = ::client::interfaces::betting::model;
namespace spin = games::slot::common::actions::model;

// Three log captures and one logger lookup below use this name. It has to equal the name the logic
// logs under, otherwise the outcome test finds no message and the check for stray money lines
// passes on an empty log.
const char* LOGGER = "net.lumora.online.brivane.common.logic.BrivaneGameStateLogic";

// The application values the wager carries, put back after the test.
class AppValues {
public:
    // Copies the three static values at construction, so an instance must exist before a test
    // overwrites any of them.
    AppValues()
        : _os(params::MobileParameter::OS_Name_OS_Version),
          _version(params::MobileParameter::APP_VERSION_NUMBER), _real(params::MobileParameter::REALPLAY) {}
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test
    // function early; without it the changed statics would leak into whatever test runs next in
    // the process.
    ~AppValues() {
        params::MobileParameter::OS_Name_OS_Version = _os;
        params::MobileParameter::APP_VERSION_NUMBER = _version;
        params::MobileParameter::REALPLAY = _real;
    }

private:
    std::string _os;
    std::string _version;
    bool _real;
};

// The raised actions without the one-shot start's announcements, which every hand-back of the
// interface makes.
Ids withoutOneShot(Ids raised) {
    // The list is taken by value, so the caller's copy keeps its announcements. Entries are
    // compared as whole strings, and the remaining actions keep their order.
    std::erase(raised, A::ON_ONE_SHOT_START_CHANGED);
    return raised;
}

// Turns a parameter value into text for comparison. A null pointer or another type fails both
// casts and yields "?", so a wrong type shows up as a readable mismatch instead of a crash.
std::string textOf(const platform::ObjectPtr& value) {
    if (auto text = std::dynamic_pointer_cast<platform::Text>(value)) {
        return text->value();
    }
    if (auto flag = std::dynamic_pointer_cast<platform::Flag>(value)) {
        return flag->value() ? "true" : "false";
    }
    return "?";
}

TEST(BrivaneGameStateLogicTest, TheWagerGoesOutWithTheReelStartBeforeAnyAnswer) {
    // Must come before the assignments below, since it remembers the values found at this moment.
    AppValues keep;
    params::MobileParameter::OS_Name_OS_Version = "Linux 6.1";
    params::MobileParameter::APP_VERSION_NUMBER = "2.4.1";
    params::MobileParameter::REALPLAY = true;
    BrivaneRound game;
    game.ready();
    // Taken after ready(), so the actions raised while the game was set up stay out of the
    // comparison.
    const auto from = game.mark();
    // Keeps the view from reporting running reels by itself; a test that needs the report sends it
    // with reportRunning(). Here none is sent, so the round stays at the point where the wager is
    // out and unanswered.
    game.view().holdSpinning = true;
    game.spin();

    // The whole list is compared in order: the bet, the wager, the win meter set to 0, then the
    // reel start. An additional action in between would fail the test just as a missing one would.
    EXPECT_EQ(game.raisedSince(from),
              (Ids{CommonActionsCreator::MAKE_BET_ACTION, CommonActionsCreator::PRIMARY_WAGER_ACTION,
                   "CommonMVCActions.SetMeter WinMeter=0", SlotCommonActionsCreator::START_SPINNING_ACTION}));
    // The wager action carries a list of three items by position: the bets, the named parameters
    // and a flag. The size is asserted first because the items are then read by index.
    const auto wager = game.slot.models<platform::List>(CommonActionsCreator::PRIMARY_WAGER_ACTION);
    ASSERT_EQ(wager.size(), 1u);
    ASSERT_EQ(wager[0]->items().size(), 3u);
    auto bets = std::dynamic_pointer_cast<betting::MakeBetModel>(wager[0]->items()[0]);
    ASSERT_TRUE(bets && bets->bets() && bets->bets()->size() == 1);
    EXPECT_EQ(bets->currencyBet(), "EUR");
    auto bet = std::dynamic_pointer_cast<betting::BetModel>(bets->bets()->front());
    ASSERT_TRUE(bet);
    // regex_match has to cover the whole id: upper-case hexadecimal groups of 8, 4, 4, 4 and 12
    // digits. An absent id becomes an empty string, which fails the match without throwing.
    EXPECT_TRUE(std::regex_match(bet->betId().value_or(""),
                                 std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
    EXPECT_EQ(bet->betType(), "BET_PER_GAME");
    EXPECT_EQ(bet->position(), "ALL");
    EXPECT_DOUBLE_EQ(bet->stake(), 0.5);

    auto parameters = std::dynamic_pointer_cast<::client::interfaces::general::model::GenericParamsModel>(
        wager[0]->items()[1]);
    ASSERT_TRUE(parameters && parameters->params());
    // Collected as "key=value" in list order, so the comparison below fixes the order of the
    // parameters as well as their contents.
    Ids named;
    for (const auto& entry : parameters->params()->items()) {
        auto parameter = std::dynamic_pointer_cast<::client::interfaces::util::model::NamedParameter>(entry);
        ASSERT_TRUE(parameter);
        named.push_back(parameter->key() + "=" + textOf(parameter->value()));
    }
    EXPECT_EQ(named, (Ids{"MobileAppUser=Linux 6.1", "PlayRealMode=true", "MobileAppVersion=2.4.1"}));
    EXPECT_EQ(textOf(wager[0]->items()[2]), "false");
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_ESCROW);

    // The wager went to the server; a second press during the round starts nothing.
    EXPECT_NE(game.lastSent().find("<PrimaryWager"), std::string::npos);
    // The second press is judged by the number of sent messages: it must be the same before and
    // after, while the first wager is still unanswered.
    const auto sent = game.round.transport->sent.size();
    game.spin();
    EXPECT_EQ(game.round.transport->sent.size(), sent);
}

// Whichever of the accepted answer and the view's running report comes second stops the reels;
// a refused answer stops them as refused where they stood.
TEST(BrivaneGameStateLogicTest, TheReelsStopWhenBothTheAnswerAndTheRunningReelsAreThere) {
    // One combination of arrival order and answer status; the text in what labels a failure, as
    // the four cases share the same checks.
    struct Case {
        const char* what;
        bool runningFirst;
        const char* status;
    };
    // Both orders are run with both statuses, so a stop that depends on the answer coming last, or
    // on the report coming last, fails in one of the cases.
    for (const Case& c :
         {Case{"running, then accepted", true, "OK"}, Case{"accepted, then running", false, "OK"},
          Case{"running, then refused", true, "INSUFFICIENT_FUNDS"},
          Case{"refused, then running", false, "INSUFFICIENT_FUNDS"}}) {
        BrivaneRound game;
        game.ready();
        game.view().holdSpinning = true;
        // A copy of the positions, made before the spin. The refused cases compare against it, so
        // it must not follow later changes of the game result.
        const std::vector<std::int32_t> before = game.state().reelGameResult()->pos();
        const bool accepted = std::string(c.status) == "OK";
        game.spin();
        const auto from = game.mark();
        if (c.runningFirst) {
            game.view().reportRunning();
            // Running reels alone must not stop: without an answer there is no outcome to stop on.
            EXPECT_EQ(game.count(A::STOP_SPINNING), 0u) << c.what;
        }
        game.answerWager(outcome("1", "2|3|4"), 99.5, c.status);
        // With the report first, the answer completes the pair and the count is 1 at once. With
        // the answer first it is still 0 here and becomes 1 after the report that follows.
        EXPECT_EQ(game.count(A::STOP_SPINNING), c.runningFirst ? 1u : 0u) << c.what;
        if (!c.runningFirst) {
            game.view().reportRunning();
        }
        ASSERT_EQ(game.count(A::STOP_SPINNING), 1u) << c.what;

        // The slot layer gets one stop per reel, Reel0 to Reel2, in addition to the game's own
        // single stop action checked further down.
        const auto reels =
            game.slot.models<spin::SlotCommonSpinReelModel>(SlotCommonActionsCreator::STOP_SPINNING);
        ASSERT_EQ(reels.size(), 3u) << c.what;
        for (std::size_t i = 0; i < reels.size(); ++i) {
            EXPECT_EQ(reels[i]->ReelId, "Reel" + std::to_string(i)) << c.what;
            // The stop position is 1 for each reel even though the outcome is 2|3|4; the outcome's
            // positions are found in the game result instead.
            EXPECT_EQ(reels[i]->StopPosition, 1) << c.what;
            EXPECT_EQ(reels[i]->Rejected, !accepted) << c.what;
            ASSERT_TRUE(reels[i]->Symbols) << c.what;
            EXPECT_EQ(reels[i]->Symbols->size(), 3u) << c.what;
        }
        const auto stop = game.slot.models<models::StopSpinningModel>(A::STOP_SPINNING);
        ASSERT_EQ(stop.size(), 1u);
        EXPECT_EQ(stop[0]->gameRejected, !accepted) << c.what;
        // The stop action must carry the very result the state holds, so the view and the state
        // cannot disagree about where the reels stand.
        EXPECT_EQ(stop[0]->reelGameResult, game.state().reelGameResult()) << c.what;
        // An accepted answer moves the result to the outcome, 2|3|4 becoming {2, 3, 4}. A refused
        // one carries the same outcome text, but the positions from before the spin must remain.
        const std::vector<std::int32_t> stopped = accepted ? std::vector<std::int32_t>{2, 3, 4} : before;
        EXPECT_EQ(game.state().reelGameResult()->pos(), stopped) << c.what;

        const auto ended = game.slot.models<games::common::mvc::models::CommonGamePresentationEndedModel>(
            CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION);
        if (accepted) {
            // An accepted round reports the end of its presentation once, for game "1" and with
            // the last of the three reels as additional information.
            ASSERT_EQ(ended.size(), 1u) << c.what;
            EXPECT_EQ(ended[0]->GameId, "1") << c.what;
            EXPECT_EQ(ended[0]->AdditionalInfo, "Reel2") << c.what;
        } else {
            // No presentation and no game end at the server: straight to the game over and idle.
            EXPECT_TRUE(ended.empty()) << c.what;
            EXPECT_EQ(game.count(A::ANIMATE_GAME_OVER), 1u) << c.what;
            EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.what;
            // The credits that came with the refused answer are still shown, so the meter follows
            // the server even when no game was played.
            EXPECT_EQ(game.count("CommonMVCActions.SetMeter CreditMeter=99.5"), 1u) << c.what;
            EXPECT_EQ(game.state().betFailed, Ids{"INSUFFICIENT_FUNDS"}) << c.what;
        }
        (void)from;
    }
}

// The unfinished round of an earlier session: its stored wager answer comes while the game
// stands at idle, and the round is played from it; no wager of the player's goes out meanwhile.
TEST(BrivaneGameStateLogicTest, DuringARestoreTheStoredWagerAnswerPlaysItsRoundFromIdleAndNoWagerStarts) {
    BrivaneRound game;
    game.ready();
    game.view().holdSpinning = true;
    // From here until the stored answer arrives the logic is in a restore, and a spin must neither
    // send a message nor leave idle.
    game.raise(CommonActionsCreator::RESTORE_STARTED_ACTION, std::make_shared<platform::Number>(1));
    const auto sentBefore = game.round.transport->sent.size();
    game.spin();
    EXPECT_EQ(game.round.transport->sent.size(), sentBefore) << "a wager went out during the restore";
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);

    const auto from = game.mark();
    {
        // The scope lives just as long as the receive call, so the answer is handled as a replayed
        // one and the checks and the running report after the block are not.
        const client::protocol::RestoreReplayScope replaying;
        game.round.receive(
            "<PrimaryWagerResponse CommandId=\"3\" CommandType=\"Response\" GameId=\"G1\" "
            "TotalStake=\"0.5\" FinalCredits=\"99.5\"><BetInfo BetId=\"B1\" Status=\"OK\"/>" +
            games::slot::common::testing::SlotRound::parameter("SlotGameOutcome", outcome("1", "2|3|4")) +
            "<Restore>true</Restore></PrimaryWagerResponse>");
    }
    const auto raised = game.raisedSince(from);
    // Looks for the presence of these three actions, not their order. The reel start matters most:
    // no spin of the player raised it, so the stored answer has to.
    for (const auto& expected :
         {CommonActionsCreator::DISABLE_INTERFACE_ACTION, SlotCommonActionsCreator::DISABLE_AUTOPLAY,
          SlotCommonActionsCreator::START_SPINNING_ACTION}) {
        EXPECT_NE(std::find(raised.begin(), raised.end(), expected), raised.end()) << expected;
    }
    // The answer is already in, so the game counts as started rather than waiting for the server;
    // just the running report is missing before the reels can stop.
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
    game.view().reportRunning();
    ASSERT_EQ(game.count(A::STOP_SPINNING), 1u);
    EXPECT_EQ(game.state().reelGameResult()->pos(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(game.count("CommonMVCActions.SetMeter CreditMeter=99.5"), 1u);
}

TEST(BrivaneGameStateLogicTest, ASecondWagerAnswerForTheRoundChangesNothing) {
    BrivaneRound game;
    game.ready();
    game.view().holdSpinning = true;
    game.spin();
    // Read straight after the spin, so the repeated answer below carries the command id of this
    // wager and is not turned away merely for an unknown id.
    const auto commandId = game.round.lastCommandId();
    game.answerWager(outcome("1", "2|3|4"), 99.5);
    const auto from = game.mark();
    const auto positions = game.state().reelGameResult()->pos();
    // The repeat differs on purpose, with credits 50 instead of 99.5 and positions 0|0|0 instead
    // of 2|3|4. If any of it were taken over, the meter, the positions or the money would show it.
    game.round.receive(
        "<PrimaryWagerResponse CommandId=\"" + commandId +
        "\" CommandType=\"Response\" GameId=\"G1\" FinalCredits=\"50\"><BetInfo BetId=\"B1\" "
        "Status=\"OK\"/>" +
        games::slot::common::testing::SlotRound::parameter("SlotGameOutcome", outcome("1", "0|0|0")) +
        "</PrimaryWagerResponse>");
    EXPECT_EQ(game.count("CommonMVCActions.SetMeter CreditMeter=50"), 0u);
    // No running report has been sent in this test, so a stop here would mean that the second
    // answer had been taken for the missing half of the pair.
    EXPECT_EQ(game.count(A::STOP_SPINNING), 0u);
    EXPECT_EQ(game.state().reelGameResult()->pos(), positions);
    EXPECT_DOUBLE_EQ(game.state().CurrentMoney(), 99.5);
    (void)from;
}

// An accepted answer whose outcome cannot be read must not stop on, or present, the outcome of
// the round before: it is played as a refused wager.
TEST(BrivaneGameStateLogicTest, AnAcceptedAnswerWithoutAReadableOutcomeEndsLikeARefusedOne) {
    // Two ways to be unreadable: the empty string leaves the outcome parameter out of the answer
    // altogether, the other sends XML that breaks off in the middle of a tag.
    for (const std::string& broken : {std::string(), std::string("<Slot><SlotGameOutcome")}) {
        BrivaneRound game;
        game.ready();
        game.view().holdSpinning = true;
        // With autoplay on, a wrong ending would show as a further bet action when the game
        // returns to idle.
        game.state().autoplay(true);
        // The round before left its outcome, which the next one must not reuse.
        auto before = game.state().SerializationUtil()->readSlot(outcome("1", "2|3|4"));
        ASSERT_TRUE(before && before->SlotGameOutcome);
        game.state().SlotOutcome(before->SlotGameOutcome);
        game.spin();
        // The old outcome is gone as soon as the round starts, before any answer, so a failed read
        // later finds nothing to fall back on.
        EXPECT_EQ(game.state().SlotOutcome(), nullptr);

        const ::client::testing::LogCapture log(LOGGER);
        const auto from = game.mark();
        const auto positions = game.state().reelGameResult()->pos();
        game.round.receive(
            "<PrimaryWagerResponse CommandId=\"" + game.round.lastCommandId() +
            "\" CommandType=\"Response\" GameId=\"G2\" FinalCredits=\"99\"><BetInfo BetId=\"B1\" "
            "Status=\"OK\"/>" +
            (broken.empty() ? ""
                            : games::slot::common::testing::SlotRound::parameter("SlotGameOutcome", broken)) +
            "</PrimaryWagerResponse>");
        game.view().reportRunning();
        EXPECT_TRUE(
            log.contains("SEVERE Accepted wager answer without a readable SlotGameOutcome, handled as "
                         "rejected"))
            << broken;
        const auto stop = game.slot.models<models::StopSpinningModel>(A::STOP_SPINNING);
        ASSERT_EQ(stop.size(), 1u);
        EXPECT_TRUE(stop[0]->gameRejected);
        EXPECT_EQ(game.state().reelGameResult()->pos(), positions);
        // The answer's status was OK, so there is no refusal status to record; the failure is
        // noted as "ERROR" instead.
        EXPECT_EQ(game.state().betFailed, Ids{"ERROR"}) << broken;
        EXPECT_EQ(game.count(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION), 0u) << broken;
        const auto after = withoutOneShot(game.raisedSince(from));
        EXPECT_EQ(std::count(after.begin(), after.end(), CommonActionsCreator::MAKE_BET_ACTION), 0)
            << "autoplay stopped";
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
        // The interface must be enabled as the last step. The one-shot announcements are filtered
        // out because they accompany the hand-back and would otherwise take part in this
        // comparison.
        EXPECT_EQ(after.back(), CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    }
}

// A game view that reports an impossible state.
class FailingView : public view::GameMediatorBase {
public:
    using GameMediatorBase::fail;
};

// The states that a correct server and view never produce end the chain of actions with the
// fixed text, which the dispatch where the chain began logs; the game goes back to idle with the
// interface enabled and autoplay off, and the test process goes on.
TEST(BrivaneGameStateLogicTest, EachFixedErrorEndsItsChainAndTheRoundGoesBackToIdle) {
    namespace game = ::client::interfaces::game::model;
    // The text is expected in both the log and the popup; provoke brings a running round into the
    // state that produces it.
    struct Case {
        const char* text;
        std::function<void(BrivaneRound&)> provoke;
    };
    auto deadEnd = [](BrivaneRound& g) {
        g.answerWager(outcome("1", "2|3|4"), 99.5);
        // The game is played before its end is answered.
        g.view().reportRunning();
        // The answer is built as a model and raised directly, bypassing the transport. A finished
        // game together with this game state is the combination that ends in the "dead end" text.
        auto answer = std::make_shared<game::PrimaryGameEndedResponseModel>();
        answer->gameId("G1");
        answer->finished(true);
        answer->gameState("GameCycleStates.SecondaryGameChoice");
        g.raise(A::PRIMARY_GAME_RESPONSE_ACTION, answer);
    };
    const std::vector<Case> cases = {
        {"Primary game endend in dead end", deadEnd},
        {"currentGameId is not baseGameId in idle state",
         [](BrivaneRound& g) {
             // The base game's id is "1", so going idle with "FS" as the current game is the
             // mismatch. The recovery must also put the id back to "1", which the shared checks
             // below confirm.
             g.state().CurrentGameId("FS");
             g.raise(CommonActionsCreator::GAME_IDLE_ACTION);
         }},
        {"Unsupported bet type",
         [](BrivaneRound& g) {
             // Autoplay's next game, from idle.
             g.base->BetType = "BET_PER_SOMETHING";
             // The first wager already went out with the valid type. Autoplay is on, so going idle
             // starts the next bet, and that one meets the changed type.
             g.raise(CommonActionsCreator::GAME_IDLE_ACTION);
         }},
        {"CommonActionsCreator.ANIMATE_METER_ACTION not supported",
         [](BrivaneRound& g) {
             auto meter = std::make_shared<games::common::mvc::models::CommonMeterModel>();
             meter->Type = games::common::mvc::models::CommonMeterModel::CREDIT_METER;
             g.raise(CommonActionsCreator::ANIMATE_METER_ACTION, meter);
         }},
        {"freeGameInfo mismatch",
         [](BrivaneRound& g) {
             // A game view's timed step, outside any dispatch.
             auto views =
                 std::make_shared<online::mvc::client::views::ViewsFactory>(g.round.actions, nullptr);
             FailingView view;
             // The view gets a raw pointer, so the factory is declared first and is destroyed
             // after the view. It is built on the round's own actions, which lets the failure
             // reach the same log and popup as the other cases.
             view.setViewFactory(views.get());
             view.fail("freeGameInfo mismatch");
         }},
        {"CommonActionsCreator.SET_AUTOPLAY_ACTION not supported",
         [](BrivaneRound& g) {
             g.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
         }},
    };
    for (const Case& c : cases) {
        BrivaneRound game;
        game.ready();
        game.view().holdSpinning = true;
        // The round starts with autoplay on and a wager pending, so that returning to idle and
        // switching autoplay off are real changes and not the starting state.
        game.state().autoplay(true);
        game.spin();
        // Opened after the spin and renewed for each case, so it holds what the provoked failure
        // logs. The logger is the actions factory's, where the dispatch reports the error.
        const ::client::testing::LogCapture guard("net.lumora.online.client.actions.ActionsFactory");
        const auto from = game.mark();
        c.provoke(game);
        const auto severe = guard.atLevel("SEVERE");
        // Exactly one severe line: the error must be reported once, not again by the steps that
        // bring the game back to idle.
        ASSERT_EQ(severe.size(), 1u) << c.text;
        EXPECT_NE(severe[0].find(std::string(": ") + c.text), std::string::npos) << severe[0];
        // The whole popup list is compared, so a second popup fails too. For the view's case the
        // entry reads "5 Error / freeGameInfo mismatch".
        EXPECT_EQ(game.gui->popups, (Ids{std::string("5 Error / ") + c.text}));
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.text;
        EXPECT_EQ(game.state().CurrentGameId(), std::optional<std::string>("1")) << c.text;
        EXPECT_EQ(withoutOneShot(game.raisedSince(from)).back(),
                  CommonActionsCreator::ENABLE_INTERFACE_ACTION)
            << c.text;
        // Autoplay is off: the next idle starts no game by itself.
        const auto idle = game.mark();
        // With autoplay still on, this idle would raise a bet action, as the unsupported bet type
        // case relies on. The exact two-entry list shows that it does not.
        game.raise(CommonActionsCreator::GAME_IDLE_ACTION);
        EXPECT_EQ(
            withoutOneShot(game.raisedSince(idle)),
            (Ids{CommonActionsCreator::GAME_IDLE_ACTION, CommonActionsCreator::ENABLE_INTERFACE_ACTION}))
            << c.text;
    }
}

// The layer writes its configuration and money steps under the slot layer's logger.
TEST(BrivaneGameStateLogicTest, TheConfigurationAndMoneyStepsGoToTheSlotLayersLogger) {
    const auto slotLogger =
        logging::Logger::getLogger(games::slot::common::logic::imp::SlotCommonGameStateLogic::LOGGER_NAME);
    const auto layerLogger = logging::Logger::getLogger(LOGGER);
    // Both loggers must let FINE through before the round is built, because the messages under
    // test are written during ready().
    slotLogger->setLevel(&logging::Level::FINE);
    layerLogger->setLevel(&logging::Level::FINE);
    {
        const ::client::testing::LogCapture slotLog(slotLogger->getName());
        const ::client::testing::LogCapture layerLog(LOGGER);
        BrivaneRound game;
        // The start credits are passed here so that the money line has a known text, "Money set to
        // 100".
        game.ready(100);
        EXPECT_TRUE(slotLog.contains("FINE setting base gameId to: 1"));
        EXPECT_TRUE(slotLog.contains("FINE Money set to 100"));
        // The same steps must not appear under the layer's own logger, which would happen if they
        // were logged with the wrong logger or twice.
        for (const auto& line : layerLog.lines()) {
            EXPECT_EQ(line.find("Money set to"), std::string::npos) << line;
            EXPECT_EQ(line.find("setting base gameId"), std::string::npos) << line;
        }
    }
    // Loggers are shared by name across the process, so the explicit levels are removed again for
    // the tests that follow.
    slotLogger->setLevel(nullptr);
    layerLogger->setLevel(nullptr);
}

TEST(BrivaneGameStateLogicTest, TheRefusedOperationsAndAMissingBetStateRaiseTheTypedError) {
    using online::mvc::client::interfaces::actions::ActionError;
    // The logic's timers run on the test's clock.
    client::testing::testScheduler();
    // The using declarations make the operations callable from the test. No round stands behind
    // this logic: it is built on a null pointer, and the calls made on it are expected to throw.
    struct Refusing : BrivaneGameStateLogic {
        Refusing() : BrivaneGameStateLogic(nullptr) {}
        using BrivaneGameStateLogic::invokeSetBetLinesAction;
        using BrivaneGameStateLogic::invokeSetBetPerLineAction;
        using BrivaneGameStateLogic::invokeShowPaylinesAction;
        using BrivaneGameStateLogic::primaryWagerRejectedOutcome;
    } logic;
    // Returns the message of an ActionError, or a fixed text when the call returns normally, so
    // both a missing error and a wrong message fail as a plain string comparison. Another
    // exception type is not caught here and fails the test.
    const auto text = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const ActionError& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(text([&] { logic.invokeSetBetPerLineAction(); }), "invalid call to invokeSetBetPerLineAction");
    EXPECT_EQ(text([&] { logic.invokeSetBetLinesAction(); }), "invalid call to invokeSetBetLinesAction");
    EXPECT_EQ(text([&] { logic.invokeShowPaylinesAction(); }), "invalid call to invokeShowPaylinesAction");
    EXPECT_EQ(text([&] { logic.primaryWagerRejectedOutcome(); }),
              "primaryWagerRejectedOutcome not supported");

    auto config = games::slot::common::testing::baseConfig();
    config->CustomParametersList =
        std::make_shared<games::slot::common::logic::imp::xmlmodels::CustomParameterList>();
    auto parameter = std::make_shared<games::slot::common::logic::imp::xmlmodels::CustomParameterType>();
    parameter->Name = "freeSpins_1";
    parameter->Value = "0|10";
    config->CustomParametersList->CustomParameters.emplace({parameter});
    // The key is the prefix followed by the state number: state 1 looks up "freeSpins_1" and gets
    // "0|10". State 3 looks up "freeSpins_3", which the list lacks, and the error names that full
    // key.
    EXPECT_EQ(BrivaneGameStateLogic::getStateString(1, *config, "freeSpins_"), "0|10");
    EXPECT_EQ(text([&] { BrivaneGameStateLogic::getStateString(3, *config, "freeSpins_"); }),
              "Game state not found! Key = freeSpins_3");
}

TEST(BrivaneGameStateLogicTest, SpinStartsARoundOnlyWhileTheInterfaceIsEnabled) {
    BrivaneRound game;
    game.ready();
    game.view().holdSpinning = true;
    auto from = game.mark();
    game.raise(A::START);
    const auto started = game.raisedSince(from);
    // Guards the comparison below, which reads the first three entries and would run past the end
    // of a shorter list.
    ASSERT_GE(started.size(), 3u);
    // The interface is disabled before the bet is made. Just the beginning of the list is
    // compared, since the actions of the wager itself follow.
    EXPECT_EQ(Ids(started.begin(), started.begin() + 3),
              (Ids{A::START, CommonActionsCreator::DISABLE_INTERFACE_ACTION,
                   CommonActionsCreator::MAKE_BET_ACTION}));
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_ESCROW);
    // During the round the press arms the one-shot start instead.
    from = game.mark();
    game.raise(A::START);
    // The same press now yields nothing but the arming: no bet and no second change of the
    // interface. The action's flag must be true.
    EXPECT_EQ(withoutOneShot(game.raisedSince(from)), (Ids{A::START, A::SET_ONE_SHOT_START}));
    const auto armed = game.slot.models<platform::Flag>(A::SET_ONE_SHOT_START);
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_TRUE(armed[0]->value());
}

TEST(BrivaneGameStateLogicTest, ABetClosesThePayTableAlsoWhenNoRoundStarts) {
    BrivaneRound game;
    game.ready();
    game.view().holdSpinning = true;
    // The toggle opens the pay table, since it is closed after ready(); the show action must be
    // raised once along with the state change.
    game.raise(A::TOGGLE_WINPLAN_ACTION);
    EXPECT_TRUE(game.state().WinplanOn());
    EXPECT_EQ(game.count(A::SHOW_WINPLAN_ACTION), 1u);
    game.spin();
    EXPECT_FALSE(game.state().WinplanOn());
    // The count runs over the whole test: 1 after the bet that starts the round, 2 after the later
    // press.
    EXPECT_EQ(game.count(A::HIDE_WINPLAN_ACTION), 1u);
    // Open again during the round: the press that starts nothing still closes it.
    game.raise(A::TOGGLE_WINPLAN_ACTION);
    const auto sent = game.round.transport->sent.size();
    game.spin();
    EXPECT_FALSE(game.state().WinplanOn());
    EXPECT_EQ(game.count(A::HIDE_WINPLAN_ACTION), 2u);
    // Closing the pay table is the sole effect checked for this press; the unchanged number of
    // sent messages proves that no second wager went out with it.
    EXPECT_EQ(game.round.transport->sent.size(), sent);
}

} // namespace
} // namespace common::logic
