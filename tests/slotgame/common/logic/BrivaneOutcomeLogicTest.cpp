/*
 * Plays server answers and presentation ends into a ReplyRound and checks which actions the
 * outcome logic raises, with which models, and what it sends. Most tests bring the round to a
 * point, mark the length of the raised list, trigger one step and compare what was raised after
 * the mark.
 */
#include "slotgame/common/logic/BrivaneOutcomeLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/ReplyRoundSupport.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using actions::BrivaneActionCreator;
using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using Ids = std::vector<std::string>;
namespace gameModel = client::interfaces::game::model;

class BrivaneOutcomeLogicTest : public ::testing::Test {
protected:
    // Ids and models are recorded side by side, so a mark is also an index into the models.
    std::size_t mark() const { return round.raised->ids.size(); }

    testing::ReplyRound round;
};

TEST_F(BrivaneOutcomeLogicTest, AWagerWithoutAWinStillStartsTheWinPresentation) {
    auto wager = round.startRound();
    const auto from = mark();
    round.presentationEnded("Reel4");
    const Ids raised = round.raisedSince(from);
    // Guards the index below. The first action raised is left open; the second must be the win
    // presentation, carrying the very wager that startRound returned.
    ASSERT_GE(raised.size(), 2u);
    EXPECT_EQ(raised[1], CommonActionsCreator::WIN_PRESENTATION_ACTION);
    EXPECT_EQ(round.raised->models[from + 1], wager);
}

TEST_F(BrivaneOutcomeLogicTest, TheGameEndAnswerOnlyReachesTheStateLogic) {
    round.raise(CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION, std::make_shared<platform::Text>("G1"));
    const auto from = mark();
    round.answer("PrimaryGameEndedResponse",
                 "Finished=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\" SecondaryGame=\"true\" "
                 "FinalCredits=\"98\" TotalWin=\"2\"");
    // The answer offers a secondary game, yet exactly one action may follow: the choice must not
    // be raised from here as well.
    EXPECT_EQ(round.raisedSince(from), (Ids{BrivaneActionCreator::PRIMARY_GAME_RESPONSE_ACTION}));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<gameModel::PrimaryGameEndedResponseModel>(round.raised->models.back()));
}

TEST_F(BrivaneOutcomeLogicTest, AGambleEndThatLeavesTheServerWaitingOffersTheGambleAgain) {
    // The state is set by hand, so that the end of presentation S1 counts as a gamble's end. The
    // same is done for S2 below.
    round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    round.presentationEnded("S1");
    auto from = mark();
    round.answer(
        "SecondaryGameEndedResponse",
        "SecondaryGameId=\"S1\" GameState=\"GameCycleStates.SecondaryGameChoice\" FinalCredits=\"98\"",
        "<SecondaryGameInfo SecondaryGameId=\"S2\" Type=\"RedBlackGamble\"/>");
    EXPECT_EQ(round.raisedSince(from), (Ids{CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION}));
    auto choice = std::dynamic_pointer_cast<gameModel::SecondaryGameChoiceModel>(round.raised->models.back());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->gameId(), "G1");
    ASSERT_TRUE(choice->secondaryGameInfos() && choice->secondaryGameInfos()->size() == 1u);

    round.state().GameState(CommonGameStateModel::SECONDARY_GAME_STARTED);
    round.presentationEnded("S2");
    // A fresh mark keeps the first gamble's actions out of the second comparison.
    from = mark();
    round.answer("SecondaryGameEndedResponse",
                 "SecondaryGameId=\"S2\" GameState=\"GameCycleStates.GameIdleActive\" FinalCredits=\"102\"");
    // This time the server is idle, so the end is reported instead of a new choice, and the
    // listener for the answer must be gone.
    EXPECT_EQ(round.raisedSince(from), (Ids{BrivaneActionCreator::SECONDARY_GAME_ENDED_RESPONSE}));
    EXPECT_FALSE(round.factory->game->hasEventListener("secondaryGameEndedResponse"));
}

TEST_F(BrivaneOutcomeLogicTest, TheGameEndWithParametersIsSentAsItIs) {
    round.raise(BrivaneActionCreator::WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS,
                std::make_shared<gameModel::PrimaryGameEndedModel>(std::string("G7")));
    // The match stops after the game id, so further attributes are left open. No round was
    // started: G7 can come only from the model.
    EXPECT_NE(round.lastSent().find("<PrimaryGameEnded GameId=\"G7\""), std::string::npos)
        << round.lastSent();
}

} // namespace
} // namespace common::logic
