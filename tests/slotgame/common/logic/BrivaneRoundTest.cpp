// Whole rounds of the slot game layer over the real game-round service: the state logic, the
// win presentation, the reply logics and a stub game view, the server's answers given by the
// test.

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::actions::SlotCommonActionsCreator;
using games::slot::common::testing::SlotRound;
using testing::BrivaneRound;
using testing::outcome;
using testing::paylineWins;
using A = common::actions::BrivaneActionCreator;
using C = CommonActionsCreator;
using S = SlotCommonActionsCreator;
using Ids = std::vector<std::string>;

const std::string IDLE = "GameCycleStates.GameIdleActive";
const std::string CHOICE = "GameCycleStates.SecondaryGameChoice";

// The actions of the round's sequence, as raised, without their models.
Ids roundSteps(const Ids& raised) {
    static const std::set<std::string> steps = {
        C::MAKE_BET_ACTION,
        C::PRIMARY_WAGER_ACTION,
        S::START_SPINNING_ACTION,
        A::START_SPINNING_DONE_ACTION,
        C::PRIMARY_WAGER_RESPONSE_ACTION,
        S::STOP_SPINNING,
        A::STOP_SPINNING,
        A::SPINNING_DONE_ACTION,
        C::GAME_PRESENTATION_ENDED_ACTION,
        C::WIN_PRESENTATION_ACTION,
        C::WIN_PRESENTATION_ENDED_ACTION,
        A::PRIMARY_GAME_RESPONSE_ACTION,
        C::ADDITIONAL_GAME_ACTION,
        A::PROHIBIT_BACKGROUND_WIN,
        S::START_FREE_GAMES_ACTION,
        A::START_FREE_GAMES_DONE_ACTION,
        S::END_FREE_GAMES_ACTION,
        A::END_FREE_GAMES_DONE_ACTION,
        C::SECONDARY_GAME_CHOICE_ACTION,
        A::START_BACKGROUND_WIN_PRESENTATION_ACTION,
        A::START_GAMBLE_ACTION,
        C::SECONDARY_GAME_REJECTED_ACTION,
        A::SECONDARY_GAME_REJECTED_RESPONSE,
        A::ACCOUNT_WIN_ACTION,
        A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION,
        A::START_STATE_UPDATE,
        A::END_STATE_UPDATE,
        A::ANIMATE_GAME_OVER,
        A::ANIMATE_GAME_OVER_DONE,
        C::GAME_IDLE_ACTION,
        C::ENABLE_INTERFACE_ACTION,
    };
    Ids found;
    for (const auto& entry : raised) {
        const auto id = entry.substr(0, entry.find(' '));
        if (steps.count(id) > 0) {
            found.push_back(id);
        }
    }
    return found;
}

Ids stopAndPresent() {
    return {S::STOP_SPINNING,           S::STOP_SPINNING,
            S::STOP_SPINNING,           A::STOP_SPINNING,
            A::SPINNING_DONE_ACTION,    C::GAME_PRESENTATION_ENDED_ACTION,
            C::WIN_PRESENTATION_ACTION, C::WIN_PRESENTATION_ENDED_ACTION};
}

Ids join(std::initializer_list<Ids> parts) {
    Ids all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::string unfinished(const std::string& nextOutcome) {
    return SlotRound::parameter("SlotGameOutcome", nextOutcome);
}

// A base game that wins and awards two free games, each won too.
void playFreeGames(BrivaneRound& game) {
    game.spin();
    game.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), 99.5);
    game.answerGameEnd("Finished=\"false\" GameState=\"GameCycleStates.PrimaryGameStarted\"",
                       unfinished(outcome("FS", "1|1|1", paylineWins({{"1", "w1", 2}}))));
    game.answerGameEnd("Finished=\"false\" GameState=\"GameCycleStates.PrimaryGameStarted\"",
                       unfinished(outcome("FS", "5|0|3", paylineWins({{"2", "w1", 2.5}}))));
}

TEST(BrivaneRoundTest, ARoundWithFreeGamesRunsAsTheSequenceOfActionsBackToIdle) {
    BrivaneRound game;
    game.ready();
    const auto from = game.mark();
    playFreeGames(game);
    game.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"105\"");

    const Ids freeGame =
        join({{A::PRIMARY_GAME_RESPONSE_ACTION, C::ADDITIONAL_GAME_ACTION, S::START_FREE_GAMES_ACTION,
               A::START_FREE_GAMES_DONE_ACTION, S::START_SPINNING_ACTION, A::START_SPINNING_DONE_ACTION},
              stopAndPresent()});
    Ids firstFreeGame = freeGame;
    firstFreeGame.insert(firstFreeGame.begin() + 2, A::PROHIBIT_BACKGROUND_WIN);
    const Ids expected =
        join({{C::MAKE_BET_ACTION, C::PRIMARY_WAGER_ACTION, S::START_SPINNING_ACTION,
               A::START_SPINNING_DONE_ACTION, C::PRIMARY_WAGER_RESPONSE_ACTION},
              stopAndPresent(),
              firstFreeGame,
              freeGame,
              {A::PRIMARY_GAME_RESPONSE_ACTION, S::END_FREE_GAMES_ACTION, A::END_FREE_GAMES_DONE_ACTION,
               A::ACCOUNT_WIN_ACTION, A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION, A::START_STATE_UPDATE,
               A::END_STATE_UPDATE, A::ANIMATE_GAME_OVER, A::ANIMATE_GAME_OVER_DONE, C::GAME_IDLE_ACTION,
               C::ENABLE_INTERFACE_ACTION}});
    EXPECT_EQ(roundSteps(game.raisedSince(from)), expected);

    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
    EXPECT_EQ(game.state().CurrentGameId(), std::optional<std::string>("1"));
    EXPECT_EQ(game.count(A::ACCOUNT_WIN_ACTION), 1u);
    EXPECT_DOUBLE_EQ(game.state().CurrentMoney(), 105);
    // The free games' stops moved the one result the view's reels follow.
    EXPECT_EQ(game.state().reelGameResult()->pos(), (std::vector<std::int32_t>{5, 0, 3}));
}

// The slot layer routes the start of free games to the outcome logic too; this layer's has
// nothing to do for it and says nothing about it.
TEST(BrivaneRoundTest, FreeGamesStartWithoutAWordFromTheOutcomeLogic) {
    BrivaneRound game;
    game.ready();
    const ::client::testing::LogCapture log("net.lumora.online.games.common.mvc.logic.CommonOutcomeLogic");
    playFreeGames(game);
    game.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"105\"");
    EXPECT_EQ(game.count(S::START_FREE_GAMES_ACTION), 2u);
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
    EXPECT_EQ(log.lines(), Ids{});
}

// The win is the round's final money less the money of the accepted answer, counted once,
// however the free games and the gamble went; after free games the gamble shows no replay. The
// gamble's answers come with the ids and flags the local server adds, and without.
TEST(BrivaneRoundTest, FreeGamesAndAGambleAccountTheWinOnce) {
    for (const bool bare : {false, true}) {
        BrivaneRound game;
        game.bareGambleAnswers = bare;
        game.ready();
        game.view().gambleOnRed = true;
        game.view().replayLoops = 1;
        const auto from = game.mark();
        playFreeGames(game);
        game.answerGameEnd("Finished=\"true\" GameState=\"" + CHOICE +
                               "\" SecondaryGame=\"true\" TotalWin=\"5.5\" FinalCredits=\"105\"",
                           game.gambleOffer());
        EXPECT_EQ(game.count(A::ACCOUNT_WIN_ACTION), 0u) << bare;
        game.answerGambleWager(11);
        game.answerGambleEnd(IDLE, 110.5);

        const auto raised = game.raisedSince(from);
        EXPECT_EQ(game.count(A::PROHIBIT_BACKGROUND_WIN), 1u) << bare;
        EXPECT_EQ(game.count(S::START_FREE_GAMES_ACTION), 2u) << bare;
        EXPECT_EQ(game.count(A::START_BACKGROUND_WIN_PRESENTATION_ACTION), 0u) << bare;
        EXPECT_EQ(game.count(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION), 0u) << bare;
        EXPECT_EQ(game.count(A::SHOW_GAMBLE_RESULT_ACTION), 1u) << bare;
        EXPECT_EQ(game.count(A::END_GAMBLE_ACTION), 1u) << bare;
        EXPECT_TRUE(game.state().betFailed.empty()) << bare;
        const auto accounted = game.slot.models<platform::Number>(A::ACCOUNT_WIN_ACTION);
        ASSERT_EQ(accounted.size(), 1u) << bare;
        EXPECT_DOUBLE_EQ(accounted[0]->value(), 110.5) << bare;
        EXPECT_DOUBLE_EQ(accounted[0]->value() - 99.5, 11) << bare;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << bare;
        EXPECT_EQ(roundSteps(raised).back(), C::ENABLE_INTERFACE_ACTION) << bare;
    }
}

TEST(BrivaneRoundTest, AGambleOfferedAgainStartsTheGambleAgainWithOneReplay) {
    for (const bool bare : {false, true}) {
        BrivaneRound game;
        game.bareGambleAnswers = bare;
        game.ready();
        game.view().gambleOnRed = true;
        game.spin();
        game.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), 99.5);
        game.answerGameEnd("Finished=\"true\" GameState=\"" + CHOICE +
                               "\" SecondaryGame=\"true\" TotalWin=\"5.5\" FinalCredits=\"99.5\"",
                           game.gambleOffer());
        EXPECT_EQ(game.state().stateBackgroundWin(), BrivaneGameStateLogic::STATE_BACKGROUND_WIN_ON) << bare;
        game.answerGambleWager(2);
        // The server offers the gamble again, without a credit in the bare form; the stub collects
        // this time.
        game.answerGambleEnd(CHOICE, bare ? std::nullopt : std::optional<double>(99.5), game.gambleOffer());
        EXPECT_EQ(game.count(A::START_GAMBLE_ACTION), 2u) << bare;
        EXPECT_EQ(game.count(A::START_BACKGROUND_WIN_PRESENTATION_ACTION), 1u) << bare;
        game.answerCollect(101.5);
        EXPECT_EQ(game.count(A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION), 1u) << bare;
        const auto accounted = game.slot.models<platform::Number>(A::ACCOUNT_WIN_ACTION);
        ASSERT_EQ(accounted.size(), 1u) << bare;
        EXPECT_DOUBLE_EQ(accounted[0]->value(), 101.5) << bare;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << bare;
    }
}

TEST(BrivaneRoundTest, WithAutoplayAGambleOfferIsDeclinedAtTheServerAndTheSeriesGoesOn) {
    BrivaneRound game;
    game.ready();
    game.state().autoplay(true);
    game.spin();
    game.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), 99.5);
    game.answerGameEnd("Finished=\"true\" GameState=\"" + CHOICE +
                           "\" SecondaryGame=\"true\" FinalCredits=\"99.5\"",
                       game.gambleOffer());
    EXPECT_NE(game.lastSent().find("<SecondaryGameRejected GameId=\"G1\""), std::string::npos)
        << game.lastSent();
    EXPECT_EQ(game.count(A::START_GAMBLE_ACTION), 0u);
    const auto from = game.mark();
    game.answerCollect(100.5);
    EXPECT_EQ(roundSteps(game.raisedSince(from)),
              (Ids{A::SECONDARY_GAME_REJECTED_RESPONSE, A::ACCOUNT_WIN_ACTION,
                   A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION, A::START_STATE_UPDATE, A::END_STATE_UPDATE,
                   A::ANIMATE_GAME_OVER, A::ANIMATE_GAME_OVER_DONE, C::GAME_IDLE_ACTION, C::MAKE_BET_ACTION,
                   C::PRIMARY_WAGER_ACTION, S::START_SPINNING_ACTION, A::START_SPINNING_DONE_ACTION}));
    EXPECT_DOUBLE_EQ(game.slot.models<platform::Number>(A::ACCOUNT_WIN_ACTION).at(0)->value(), 100.5);
}

// The credit figures the round puts before the player from the given position on: each credit
// meter update and each credit the win is accounted into.
std::vector<double> creditsShown(const BrivaneRound& game, std::size_t from) {
    std::vector<double> shown;
    const auto& raised = *game.round.raised;
    for (std::size_t i = from; i < raised.ids.size(); ++i) {
        const auto id = raised.ids[i].substr(0, raised.ids[i].find(' '));
        if (id == A::ACCOUNT_WIN_ACTION) {
            shown.push_back(std::dynamic_pointer_cast<platform::Number>(raised.models[i])->value());
        } else if (const auto meter = std::dynamic_pointer_cast<games::common::mvc::models::CommonMeterModel>(
                       raised.models[i]);
                   meter && meter->Type == games::common::mvc::models::CommonMeterModel::CREDIT_METER) {
            shown.push_back(meter->Value);
        }
    }
    return shown;
}

// A won round up to the gamble's offer, in the protocol's bare form of the gamble.
void offerGamble(BrivaneRound& game) {
    game.spin();
    game.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), 99.5);
    game.answerGameEnd("Finished=\"true\" GameState=\"" + CHOICE +
                           "\" SecondaryGame=\"true\" TotalWin=\"5.5\" FinalCredits=\"99.5\"",
                       game.gambleOffer());
}

// No answer makes the credit unknown: an answer that names none leaves the last credit the
// server gave, nothing is added up by the client, and the next round's answers set it again.
TEST(BrivaneRoundTest, AnAnswerThatNamesNoCreditLeavesTheServersLastCredit) {
    const struct {
        const char* name;
        std::function<void(BrivaneRound&)> play;
        std::vector<double> shown;
    } cases[] = {
        {"a collect",
         [](BrivaneRound& g) {
             offerGamble(g);
             g.answerCollect(std::nullopt);
         },
         {99.5, 99.5}},
        {"a gamble's end",
         [](BrivaneRound& g) {
             g.view().gambleOnRed = true;
             offerGamble(g);
             g.answerGambleWager(11);
             g.answerGambleEnd(IDLE, std::nullopt);
         },
         {99.5, 99.5}},
        {"a game end",
         [](BrivaneRound& g) {
             g.spin();
             g.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), 99.5);
             g.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\"");
         },
         {99.5, 99.5}},
        {"a wager answer",
         [](BrivaneRound& g) {
             g.spin();
             g.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), std::nullopt);
             g.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"100.5\"");
         },
         {100.5}},
    };
    for (const auto& c : cases) {
        BrivaneRound game;
        game.bareGambleAnswers = true;
        game.ready(100);
        const auto from = game.mark();
        c.play(game);
        EXPECT_EQ(creditsShown(game, from), c.shown) << c.name;
        EXPECT_DOUBLE_EQ(game.state().CurrentMoney(), c.shown.back()) << c.name;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.name;

        const auto next = game.mark();
        game.raise(A::START);
        game.answerWager(outcome("1", "2|3|4"), 98.5);
        game.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"98.5\"");
        EXPECT_EQ(creditsShown(game, next), (std::vector<double>{98.5, 98.5})) << c.name;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.name;
    }
}

TEST(BrivaneRoundTest, OnlyTheFirstCreditUpdateAtIdleStartsTheIdleChain) {
    BrivaneRound game;
    game.ready(100);
    EXPECT_EQ(game.count(C::ENABLE_INTERFACE_ACTION), 1u);
    // Both variations' configurations asked for the credits.
    game.raise(C::SET_GAME_CONFIGURATION_COMPLETED);
    game.raise(C::SET_GAME_CONFIGURATION_COMPLETED);
    EXPECT_EQ(game.count(C::GET_GAME_CREDITS_ACTION), 2u);
    game.slot.credit(100);
    game.slot.credit(100);
    EXPECT_EQ(game.count(C::ENABLE_INTERFACE_ACTION), 1u);
}

// An additional game that is not a free game cannot be played: the round ends with the error
// popup, back at idle, and the server keeps the unfinished game for its restore.
TEST(BrivaneRoundTest, AnAdditionalGameThatIsNoFreeGameEndsTheRoundWithTheErrorPopup) {
    BrivaneRound game;
    game.ready();
    game.state().autoplay(true);
    const ::client::testing::LogCapture log("net.lumora.online.brivane.common.logic.BrivaneGameStateLogic");
    game.spin();
    game.answerWager(outcome("1", "2|3|4"), 99.5);
    const auto from = game.mark();
    game.answerGameEnd("Finished=\"false\" GameState=\"GameCycleStates.PrimaryGameStarted\"",
                       unfinished(outcome("1", "0|0|0")));
    EXPECT_TRUE(log.contains("SEVERE Error: only free spins currently supported. "));
    EXPECT_EQ(game.gui->popups, (Ids{"5 Error / Error: only free spins currently supported. "}));
    EXPECT_EQ(game.count(S::START_FREE_GAMES_ACTION), 0u);
    EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE);
    const auto raised = game.raisedSince(from);
    EXPECT_EQ(roundSteps(raised).back(), C::ENABLE_INTERFACE_ACTION);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), C::MAKE_BET_ACTION), 0) << "autoplay ended";
}

// Once the round has taken its game-end answer, neither that answer again nor one for another
// game plays any part of the round: no money is accounted twice, the state stays, and autoplay
// starts no extra game; each is logged at WARNING.
TEST(BrivaneRoundTest, ARepeatedOrStrayGameEndAnswerChangesNoMoneyAndNoState) {
    // The answer as the outcome logic hands it on, whatever command it came with.
    const auto gameEnd = [](const std::string& gameId, double credits) {
        auto answer = std::make_shared<::client::interfaces::game::model::PrimaryGameEndedResponseModel>();
        answer->gameId(gameId);
        answer->finished(true);
        answer->gameState(IDLE);
        answer->finalCredits(credits);
        return answer;
    };
    for (const bool autoplay : {false, true}) {
        BrivaneRound game;
        game.ready();
        game.state().autoplay(autoplay);
        const ::client::testing::LogCapture log(
            "net.lumora.online.brivane.common.logic.BrivaneGameStateLogic");
        game.spin();
        game.answerWager(outcome("1", "2|3|4", paylineWins({{"0", "w1", 1}})), 99.5);
        game.raise(A::PRIMARY_GAME_RESPONSE_ACTION, gameEnd("G9", 300));
        EXPECT_EQ(game.count(A::ACCOUNT_WIN_ACTION), 0u) << autoplay;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED) << autoplay;
        game.raise(A::PRIMARY_GAME_RESPONSE_ACTION, gameEnd("G1", 105));
        EXPECT_EQ(game.count(A::ACCOUNT_WIN_ACTION), 1u) << autoplay;
        const auto state = game.state().GameState();
        const double money = game.state().CurrentMoney();
        const auto from = game.mark();
        game.raise(A::PRIMARY_GAME_RESPONSE_ACTION, gameEnd("G1", 200));
        // Nothing follows the answer: no accounting, no game over, no autoplay start.
        EXPECT_EQ(roundSteps(game.raisedSince(from)), Ids{A::PRIMARY_GAME_RESPONSE_ACTION}) << autoplay;
        EXPECT_EQ(game.state().GameState(), state) << autoplay;
        EXPECT_DOUBLE_EQ(game.state().CurrentMoney(), money) << autoplay;
        EXPECT_EQ(log.atLevel("WARNING").size(), 2u) << autoplay;
    }
}

} // namespace
} // namespace common::logic
