// An unfinished round played back from its stored answers over the real game-round service, with
// the layer's own gamble: a stored gamble step is shown from its answer whatever its stored request
// tells, the player's colour after the stored steps goes to the server, and a restored round the
// client ends on an error leaves nothing stored to answer the next round.

#include "comm/client/interfaces/models/SecondaryWager.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "foundation/client/settings/VariableHolder.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/TestScheduler.h"
#include "platform/xml/XmlParser.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGambleLogic.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/models/GambleKey.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/GambleResultModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::testing::SlotRound;
using testing::BrivaneRound;
using A = common::actions::BrivaneActionCreator;
using L = BrivaneLogicCreator;
namespace models = common::models;

const std::string CHOICE = "GameCycleStates.SecondaryGameChoice";

std::string offer() {
    return "<SecondaryGameInfo SecondaryGameId=\"S1\" Type=\"RedBlackGamble\" MaxBetAmount=\"1\">" +
           SlotRound::parameter("gambleSave", "0.5") + "</SecondaryGameInfo>";
}

// A gamble step's answer as the server sends it: its result and card in the slot outcome.
std::string step(const std::string& commandId, const std::string& result, const std::string& card,
                 const std::string& win, const std::string& children = "") {
    return "<SecondaryWagerResponse CommandId=\"" + commandId +
           "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" SecondaryGame=\"true\" "
           "WinAmount=\"" +
           win + "\">" +
           SlotRound::parameter(
               "SlotGameOutcome",
               "<Slot><SlotGameOutcome SlotGameId=\"S1\" ReelStopPositions=\"0\" TotalWin=\"" + win +
                   "\"><CustomParameterList NumOfParameters=\"2\"><CustomParameters "
                   "Name=\"gambleResult\" Value=\"" +
                   result + "\"/><CustomParameters Name=\"gambleDiceOutcome\" Value=\"" + card +
                   "\"/></CustomParameterList></SlotGameOutcome></Slot>") +
           children + "</SecondaryWagerResponse>";
}

// The stored exchanges of a won round cut after one gamble step and its end, which offered again.
struct StoredExchange {
    std::string answer;
    platform::ObjectPtr request;
};
std::vector<StoredExchange> roundCutAfterAStep(const platform::ObjectPtr& stepRequest) {
    const std::string restore = "<Restore>true</Restore>";
    return {
        {"<PrimaryWagerResponse CommandId=\"3\" CommandType=\"Response\" GameId=\"G1\" TotalStake=\"0.5\" "
         "FinalCredits=\"99.5\"><BetInfo BetId=\"B1\" Status=\"OK\"/>" +
             SlotRound::parameter("SlotGameOutcome",
                                  testing::outcome("1", "2|3|4", testing::paylineWins({{"0", "w1", 1}}))) +
             restore + "</PrimaryWagerResponse>",
         nullptr},
        {"<PrimaryGameEndedResponse CommandId=\"4\" CommandType=\"Response\" GameId=\"G1\" Finished=\"true\" "
         "SecondaryGame=\"true\" GameState=\"" +
             CHOICE + "\" FinalCredits=\"99.5\">" + offer() + restore + "</PrimaryGameEndedResponse>",
         nullptr},
        {step("5", "WIN", "HEARTS", "2", restore), stepRequest},
        {"<SecondaryGameEndedResponse CommandId=\"6\" CommandType=\"Response\" GameId=\"G1\" "
         "SecondaryGameId=\"S1\" GameState=\"" +
             CHOICE + "\" FinalCredits=\"99.5\">" + offer() + restore + "</SecondaryGameEndedResponse>",
         nullptr},
    };
}

// The gamble view's side: every offer, lit colour and result it is asked to show is noted, and
// each choice, result and end is answered on the next turn, as after its animation.
class GambleViewAnswers : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr const char* ID = "Test.GambleViewAnswers";
    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        if (actionId == A::ANIMATE_GAMBLE_OFFER) {
            offers.push_back(std::dynamic_pointer_cast<models::GambleOfferModel>(model));
        } else if (actionId == A::ON_GAMBLE_RED_BLACK_SELECTED) {
            if (const auto colour = std::dynamic_pointer_cast<platform::Number>(model)) {
                lit.push_back(static_cast<std::int32_t>(colour->value()));
            }
            animationDone();
        } else if (actionId == A::ANIMATE_GAMBLE_RESULT) {
            results.push_back(std::dynamic_pointer_cast<models::GambleResultModel>(model));
            animationDone();
        } else if (actionId == A::END_GAMBLE_IN_VIEW) {
            animationDone();
        }
    }

    std::vector<std::shared_ptr<models::GambleOfferModel>> offers;
    std::vector<std::int32_t> lit;
    std::vector<std::shared_ptr<models::GambleResultModel>> results;

private:
    void animationDone() {
        platform::loop::CurrentScheduler::get().callLater(0, [factory = getLogicFactory()] {
            games::common::mvc::logic::raiseAction(factory, A::GAMBLE_ANIMATION_DONE, nullptr);
        });
    }
};

// The layer's round with its own gamble logic in place of the stub's gamble, its view answered by
// GambleViewAnswers, and the money in.
class RestoredPlayback {
public:
    RestoredPlayback() {
        auto& logics = *game.round.logics;
        for (const std::string* action :
             {&A::START_GAMBLE_ACTION, &A::SHOW_GAMBLE_RESULT_ACTION, &A::END_GAMBLE_ACTION}) {
            logics.destroyLogicAction(*action, testing::StubGameView::ID);
        }
        logics.defineLogic(L::GAMBLE_LOGIC_ID, L::GAMBLE_LOGIC,
                           online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
        for (const std::string* action :
             {&A::START_GAMBLE_ACTION, &A::GAMBLE_PLAY_RED_BLACK, &A::SHOW_GAMBLE_RESULT_ACTION,
              &A::GAMBLE_COLLECT, &A::END_GAMBLE_ACTION, &A::GAMBLE_ANIMATION_DONE}) {
            logics.defineLogicAction(*action, L::GAMBLE_LOGIC_ID);
        }
        view = std::make_shared<GambleViewAnswers>(&logics);
        logics.defineExternalLogic(GambleViewAnswers::ID, view);
        for (const std::string* action : {&A::ANIMATE_GAMBLE_OFFER, &A::ON_GAMBLE_RED_BLACK_SELECTED,
                                          &A::ANIMATE_GAMBLE_RESULT, &A::END_GAMBLE_IN_VIEW}) {
            logics.defineExternalLogicAction(*action, GambleViewAnswers::ID);
        }
        game.ready();
    }
    ~RestoredPlayback() { ::client::settings::VariableHolder::getInstance().RestoreMode(false); }

    // The restore as the host starts it, and the stored answers as its replay hands them over,
    // all of them while the restored reels start to turn.
    void restore(const std::vector<StoredExchange>& exchanges) {
        ::client::settings::VariableHolder::getInstance().RestoreMode(true);
        game.raise(CommonActionsCreator::RESTORE_STARTED_ACTION,
                   std::make_shared<platform::Number>(static_cast<double>(exchanges.size())));
        game.view().holdSpinning = true;
        {
            const ::client::protocol::RestoreReplayScope replaying;
            for (const auto& exchange : exchanges) {
                game.round.factory->game->handleMessage(platform::xml::XmlParser::parse(exchange.answer),
                                                        nullptr, exchange.request);
            }
        }
        game.view().holdSpinning = false;
    }
    // Turns the clock until the condition holds; false after a minute of it.
    bool runUntil(const std::function<bool()>& condition) {
        auto& clock = ::client::testing::testScheduler();
        for (int step = 0; step < 1200 && !condition(); ++step) {
            clock.advance(50);
        }
        return condition();
    }
    BrivaneGambleLogic& gamble() const {
        return dynamic_cast<BrivaneGambleLogic&>(*game.round.logics->getLogicInstance(L::GAMBLE_LOGIC_ID));
    }
    bool offeredToThePlayer() const {
        return !view->offers.empty() && !view->offers.back()->replayed() &&
               gamble().state() == BrivaneGambleLogic::STATE_GAMBLE_OFFER;
    }
    std::size_t sentContaining(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& sent : game.round.transport->sent) {
            count += sent.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    BrivaneRound game;
    std::shared_ptr<GambleViewAnswers> view;
};

// A stored step whose stored request cannot be read, or names no colour, is the step the server
// played: it is shown from its answer with no colour lit, nothing is sent for it, and only the
// offer after it is the player's. The player's colour there goes to the server, whose answer is
// the one shown.
TEST(BrivaneRestoredPlaybackTest, AStoredStepIsShownFromItsAnswerAndThePlayersColourAfterItIsTheServers) {
    auto colourless = std::make_shared<::client::interfaces::models::SecondaryWager>();
    colourless->GameId = "G1";
    const struct {
        const char* name;
        platform::ObjectPtr request;
    } cases[] = {{"a stored request that cannot be read", nullptr},
                 {"a stored request that names no colour", colourless}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestoredPlayback round;
        round.restore(roundCutAfterAStep(c.request));
        round.game.view().reportRunning();
        ASSERT_TRUE(round.runUntil([&] { return round.offeredToThePlayer(); }))
            << "no offer came to the player: " << round.view->offers.size() << " offers";
        EXPECT_EQ(round.sentContaining("<SecondaryWager "), 0u) << "the stored step was asked of the server";
        EXPECT_EQ(round.sentContaining("<SecondaryGameEnded "), 0u);
        ASSERT_EQ(round.view->offers.size(), 2u);
        EXPECT_TRUE(round.view->offers[0]->replayed()) << "the stored step's offer took input";
        ASSERT_EQ(round.view->lit, std::vector<std::int32_t>{models::GambleKey::NONE});
        ASSERT_EQ(round.view->results.size(), 1u);
        EXPECT_EQ(round.view->results[0]->gambleResult(), models::GambleResult::WIN);
        EXPECT_EQ(round.view->results[0]->gambleDiceOutcome(), models::GambleDiceOutcome::HEART);
        EXPECT_EQ(round.view->results[0]->winAmount(), 2);

        round.game.raise(A::GAMBLE_PLAY_RED_BLACK,
                         std::make_shared<platform::Number>(models::GambleKey::BLACK));
        EXPECT_EQ(round.sentContaining("<SecondaryWager "), 1u) << "the player's colour was not sent";
        EXPECT_NE(round.game.lastSent().find("Value=\"BLACK\" Name=\"gambleInput\""), std::string::npos)
            << round.game.lastSent();
        round.game.round.receive(step(round.game.round.lastCommandId(), "LOSE", "DIAMONDS", "0"));
        ASSERT_TRUE(round.runUntil([&] { return round.view->results.size() == 2; }));
        EXPECT_EQ(round.view->lit,
                  (std::vector<std::int32_t>{models::GambleKey::NONE, models::GambleKey::BLACK}));
        EXPECT_EQ(round.view->results[1]->gambleResult(), models::GambleResult::LOSE);
        EXPECT_EQ(round.view->results[1]->gambleDiceOutcome(), models::GambleDiceOutcome::DIAMOND);
        EXPECT_EQ(round.view->results[1]->winAmount(), 0);
        ASSERT_TRUE(round.runUntil([&] { return round.sentContaining("<SecondaryGameEnded ") == 1; }))
            << "the gamble's end of the player's step did not go to the server";
    }
}

// A restored round that the client ends on an error leaves nothing of it stored: the player's
// next round asks the server for its game end rather than taking the stored round's.
TEST(BrivaneRestoredPlaybackTest, ARestoredRoundEndedOnAnErrorLeavesNothingStoredForTheNextRound) {
    RestoredPlayback round;
    round.restore(roundCutAfterAStep(nullptr));
    ASSERT_EQ(round.game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED);
    round.game.raise(CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
    ASSERT_EQ(round.game.state().GameState(), CommonGameStateModel::GAME_IDLE)
        << "the error did not end the round";
    // The replay is over.
    round.game.raise(CommonActionsCreator::RESTORE_FINISHED_ACTION);

    round.game.spin();
    ASSERT_EQ(round.sentContaining("<PrimaryWager "), 1u) << "the next round's wager was not sent";
    round.game.answerWager(testing::outcome("1", "2|3|4"), 99);
    EXPECT_TRUE(round.runUntil([&] { return round.sentContaining("<PrimaryGameEnded ") == 1; }))
        << "a stored answer stood in for the next round's game end";
}

} // namespace
} // namespace common::logic
