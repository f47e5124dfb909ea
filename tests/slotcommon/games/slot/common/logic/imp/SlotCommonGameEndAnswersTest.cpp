// The game-end answer of a game built on the slot layer, finished or going on with a free game,
// in every state of the round it can arrive in: the outcome logic takes it only once the game in
// play has been played; a repeated, late, early or stray one is logged and ignored, and so are
// the idle and the additional game that the state logic did not wait for. The round ends once,
// with the server's money, and the next spin starts.

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace games::slot::common::logic::imp {
namespace {

using actions::SlotCommonActionsCreator;
using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using testing::SlotRound;
namespace game = ::client::interfaces::game::model;

constexpr const char* OUTCOME_LOGGER = "net.Lumora.online.games.slot.common.logic.imp.SlotCommonOutcomeLogic";
constexpr const char* STATE_LOGGER = "net.Lumora.online.games.slot.common.logic.imp.SlotCommonGameStateLogic";
constexpr double FINAL = 110.5;
constexpr double STRAY_CREDITS = 300;

// The game ended at the server (finished) or going on with a free game of the variation "2".
enum class Answer { FINISHED, FREE_GAME };

std::shared_ptr<game::PrimaryGameEndedResponseModel> answerOf(Answer kind, const std::string& gameId,
                                                              double credits) {
    auto answer = std::make_shared<game::PrimaryGameEndedResponseModel>();
    answer->gameId(gameId);
    answer->finalCredits(credits);
    answer->totalWin(0);
    if (kind == Answer::FINISHED) {
        answer->finished(true);
        answer->gameState("GameCycleStates.GameIdleActive");
    } else {
        answer->finished(false);
        answer->AddNamedParameter("SlotGameOutcome",
                                  std::make_shared<platform::Text>(testing::outcomeDocument("2", "1|1|1")));
    }
    return answer;
}

// The answer as the game service hands it to the logics, outside any raised action.
void receive(SlotRound& slot, Answer kind, const std::string& gameId, double credits) {
    auto event = std::make_shared<::client::interfaces::game::event::PrimaryGameEndedResponseReceivedEvent>();
    event->primaryGameEndedResponseModel(answerOf(kind, gameId, credits));
    slot.round.logics->invokeLogicAction(CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION,
                                         event, nullptr);
}

void finish(SlotRound& slot) {
    receive(slot, Answer::FINISHED, "G1", FINAL);
}

void reelStopped(SlotRound& slot, const std::string& gameId, std::int32_t reel) {
    slot.raise(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
               std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                   gameId, "Reel" + std::to_string(reel)));
}

void allReelsStopped(SlotRound& slot, const std::string& gameId) {
    for (std::int32_t reel = 0; reel < 3; ++reel) {
        reelStopped(slot, gameId, reel);
    }
}

void answerWager(SlotRound& slot) {
    slot.answerWager(SlotRound::parameter("SlotGameOutcome", testing::outcomeDocument("1", "0|0|0")), 99);
}

void refuseWager(SlotRound& slot) {
    slot.round.receive(
        "<PrimaryWagerResponse CommandId=\"" + slot.round.lastCommandId() +
        "\" CommandType=\"Response\" GameId=\"G1\" FinalCredits=\"110.5\"><BetInfo BetId=\"B1\" "
        "Status=\"ERROR\"/></PrimaryWagerResponse>");
}

void spin(SlotRound& slot) {
    slot.raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
}

void playFreeGame(SlotRound& slot) {
    answerWager(slot);
    allReelsStopped(slot, "1");
    receive(slot, Answer::FREE_GAME, "G1", 99);
}

void nothing(SlotRound&) {}

// Where in the round an answer arrives, the answers the round waits for there, and how it goes
// on to its end from there.
struct Point {
    const char* name;
    std::function<void(SlotRound&)> reach;
    bool awaitsGameEnd;
    std::function<void(SlotRound&)> finish;
};

const std::vector<Point>& points() {
    static const std::vector<Point> all = {
        {"the wager sent", nothing, false,
         [](SlotRound& s) {
             answerWager(s);
             allReelsStopped(s, "1");
             finish(s);
         }},
        {"the reels stopping",
         [](SlotRound& s) {
             answerWager(s);
             reelStopped(s, "1", 0);
             reelStopped(s, "1", 1);
         },
         false,
         [](SlotRound& s) {
             reelStopped(s, "1", 2);
             finish(s);
         }},
        {"the game played",
         [](SlotRound& s) {
             answerWager(s);
             allReelsStopped(s, "1");
         },
         true, finish},
        {"the free game stopping", playFreeGame, false,
         [](SlotRound& s) {
             allReelsStopped(s, "2");
             finish(s);
         }},
        {"the free game played",
         [](SlotRound& s) {
             playFreeGame(s);
             allReelsStopped(s, "2");
         },
         true, finish},
        {"idle after the game",
         [](SlotRound& s) {
             answerWager(s);
             allReelsStopped(s, "1");
             finish(s);
         },
         false, nothing},
        {"the next wager sent",
         [](SlotRound& s) {
             answerWager(s);
             allReelsStopped(s, "1");
             finish(s);
             spin(s);
         },
         false, nothing},
        {"a refused wager's reels stopping", refuseWager, false,
         // The reels report the idle once they have all stopped as refused.
         [](SlotRound& s) { s.raise(CommonActionsCreator::GAME_IDLE_ACTION); }},
    };
    return all;
}

// The base game "1" with its free-spin variation "2", the credit given and the wager sent.
void start(SlotRound& slot) {
    slot.configure(testing::baseConfig("1"));
    auto free = testing::baseConfig("2");
    free->GameType = types::SlotCommonGameType::FREE_SPIN;
    slot.configure(free);
    slot.credit(100);
    spin(slot);
}

// The round has ended once, on the base game with the server's money, and the next spin starts.
// The idles raised are the round's and any stray one.
void expectEndedAndNextSpinStarts(SlotRound& slot, const std::string& name, std::size_t idles = 1) {
    EXPECT_EQ(slot.count(CommonActionsCreator::GAME_IDLE_ACTION), idles) << name;
    EXPECT_DOUBLE_EQ(slot.state().CurrentMoney(), FINAL) << name;
    EXPECT_EQ(slot.state().CurrentGameId(), std::optional<std::string>("1")) << name;
    if (slot.state().GameState() == CommonGameStateModel::GAME_IDLE) {
        spin(slot);
    }
    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::PRIMARY_GAME_ESCROW) << name;
    EXPECT_NE(slot.round.lastSent().find("<PrimaryWager"), std::string::npos) << name;
}

TEST(SlotCommonGameEndAnswersTest, AGameEndAnswerIsTakenOnlyOnceItsGameHasBeenPlayed) {
    for (const Point& point : points()) {
        for (const Answer kind : {Answer::FINISHED, Answer::FREE_GAME}) {
            for (const std::string gameId : {"G1", "G9"}) {
                const bool inTurn = point.awaitsGameEnd && gameId == "G1";
                const std::string name = std::string(kind == Answer::FINISHED ? "finished" : "free game") +
                                         " answer for " + gameId + " at " + point.name;
                SlotRound slot;
                start(slot);
                point.reach(slot);
                const ::client::testing::LogCapture log(OUTCOME_LOGGER);
                const auto state = slot.state().GameState();
                const double money = slot.state().CurrentMoney();
                const auto from = slot.mark();
                receive(slot, kind, gameId, inTurn ? FINAL : STRAY_CREDITS);
                const auto raised = slot.raisedSince(from);

                if (!inTurn) {
                    EXPECT_TRUE(raised.empty()) << name;
                    EXPECT_EQ(slot.state().GameState(), state) << name;
                    EXPECT_DOUBLE_EQ(slot.state().CurrentMoney(), money) << name;
                    EXPECT_EQ(log.atLevel("WARNING").size(), 1u) << name;
                    point.finish(slot);
                } else if (kind == Answer::FINISHED) {
                    EXPECT_TRUE(log.atLevel("WARNING").empty()) << name;
                    EXPECT_EQ(slot.state().GameState(), CommonGameStateModel::GAME_IDLE) << name;
                } else {
                    EXPECT_TRUE(log.atLevel("WARNING").empty()) << name;
                    EXPECT_EQ(std::count(raised.begin(), raised.end(),
                                         CommonActionsCreator::ADDITIONAL_GAME_ACTION),
                              1)
                        << name;
                    EXPECT_EQ(slot.state().CurrentGameId(), std::optional<std::string>("2")) << name;
                    allReelsStopped(slot, "2");
                    finish(slot);
                }
                expectEndedAndNextSpinStarts(slot, name);
            }
        }
    }
}

// The idle and the additional game that only the game-end answer brings: raised while the game
// in play has not been played, they are logged and ignored.
TEST(SlotCommonGameEndAnswersTest, AnIdleOrAdditionalGameBeforeTheGameHasBeenPlayedIsIgnored) {
    const std::vector<std::pair<std::string, platform::ObjectPtr>> strays = {
        {CommonActionsCreator::GAME_IDLE_ACTION, nullptr},
        {CommonActionsCreator::ADDITIONAL_GAME_ACTION, answerOf(Answer::FREE_GAME, "G1", 99)},
    };
    for (const Point& point : points()) {
        if (point.awaitsGameEnd || std::string(point.name) == "idle after the game" ||
            std::string(point.name) == "a refused wager's reels stopping") {
            continue;
        }
        for (const auto& [actionId, model] : strays) {
            const std::string name = actionId + " at " + point.name;
            SlotRound slot;
            start(slot);
            point.reach(slot);
            const ::client::testing::LogCapture log(STATE_LOGGER);
            const auto state = slot.state().GameState();
            const auto from = slot.mark();
            slot.raise(actionId, model);
            EXPECT_EQ(slot.raisedSince(from), std::vector<std::string>{actionId}) << name;
            EXPECT_EQ(slot.state().GameState(), state) << name;
            EXPECT_EQ(log.atLevel("WARNING").size(), 1u) << name;
            point.finish(slot);
            expectEndedAndNextSpinStarts(slot, name,
                                         actionId == CommonActionsCreator::GAME_IDLE_ACTION ? 2 : 1);
        }
    }
}

} // namespace
} // namespace games::slot::common::logic::imp
