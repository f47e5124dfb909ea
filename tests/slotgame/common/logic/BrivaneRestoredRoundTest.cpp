// The unfinished round of an earlier session as the slot game layer restores it: at the stake the
// round was played at, known from the stored wager before the restore notice is answered, and
// with the interface kept as a round keeps it, from the notice to the round's idle.

#include "comm/client/protocol/RestoreReplayScope.h"
#include "comm/client/transport/TransportTestSupport.h"
#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/models/Bet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::actions::SlotCommonActionsCreator;
using games::slot::common::testing::SlotRound;
using testing::BrivaneRound;
using testing::outcome;
using A = common::actions::BrivaneActionCreator;
namespace general = ::client::interfaces::general::model;

const char* LOGGER = "net.lumora.online.brivane.common.logic.BrivaneGameStateLogic";
const std::string IDLE = "GameCycleStates.GameIdleActive";

// The stored wager of one bet, as the server keeps the request command.
std::string storedWager(const std::string& amount, const std::string& type, const std::string& position) {
    return "<PrimaryWager CommandId=\"7\" CommandType=\"ComplexRequest\" Currency=\"EUR\"><Bet BetId=\"B1\" "
           "Amount=\"" +
           amount + "\" Type=\"" + type + "\" Position=\"" + position + "\"/></PrimaryWager>";
}

// The game configuration that brings the stored exchanges of the unfinished round.
std::shared_ptr<general::SetGameConfigurationModel>
configurationWith(const std::vector<std::string>& requests) {
    auto config = std::make_shared<general::SetGameConfigurationModel>();
    config->RestoreDetails.emplace();
    for (const auto& request : requests) {
        auto exchange = std::make_shared<general::RestoreRequestResponseModel>();
        exchange->Request = request;
        config->RestoreDetails->push_back(exchange);
    }
    return config;
}

// A game of chips 0.5, 1 and 2 at a point of 0.01 and three lines, whose configuration tells of an
// unfinished round: the restore has started, and the configuration has come with its exchanges.
class RestoredRound {
public:
    explicit RestoredRound(const std::vector<std::string>& storedRequests,
                           const std::string& possibleBets = "", bool betPerLine = false) {
        if (!possibleBets.empty()) {
            game.gui->globalParameters->possibleBets = possibleBets;
        }
        game.view().holdSpinning = true;
        game.raise(CommonActionsCreator::RESTORE_STARTED_ACTION,
                   std::make_shared<platform::Number>(static_cast<double>(storedRequests.size())));
        game.ready();
        if (betPerLine) {
            game.base->BetType = "BET_PER_PAYLINE";
        }
        configured = game.mark();
        game.raise(CommonActionsCreator::SET_GAME_CONFIGURATION, configurationWith(storedRequests));
    }

    // The stored wager answer, replayed, staking the given total.
    void replayWagerAnswer(const std::string& totalStake = "0.5") {
        const ::client::protocol::RestoreReplayScope replaying;
        game.round.receive("<PrimaryWagerResponse CommandId=\"7\" CommandType=\"Response\" GameId=\"G1\" "
                           "TotalStake=\"" +
                           totalStake + "\" FinalCredits=\"99\"><BetInfo BetId=\"B1\" Status=\"OK\"/>" +
                           SlotRound::parameter("SlotGameOutcome", outcome("1", "2|3|4")) +
                           "<Restore>true</Restore></PrimaryWagerResponse>");
    }

    // The last bet announced since the mark; none without one.
    std::shared_ptr<models::Bet> announcedSince(std::size_t mark) const {
        const auto raised = game.raisedSince(mark);
        const bool any = std::any_of(raised.begin(), raised.end(),
                                     [](const auto& id) { return id.rfind(A::SET_BET_ACTION, 0) == 0; });
        return any ? game.slot.models<models::Bet>(A::SET_BET_ACTION).back() : nullptr;
    }

    ::client::testing::ProtocolSchemaInstalled schema;
    BrivaneRound game;
    // Where the configuration with the stored exchanges came.
    std::size_t configured = 0;
};

TEST(BrivaneRestoredRoundTest, TheStoredWagerSetsItsBetBeforeTheNoticeOrTheGameKeepsItsBet) {
    struct Case {
        const char* what;
        std::string request;
        std::string possibleBets;
        bool betPerLine;
        // The bet after the configuration; none: the lowest bet is kept and a warning logged.
        std::optional<std::int32_t> index;
        std::int32_t lines;
        double stakeInPoints;
    };
    const std::vector<Case> cases = {
        {"a stake of the second chip", storedWager("1", "BET_PER_GAME", "ALL"), "", false, 1, 3, 100},
        {"a stake of the highest chip", storedWager("2", "BET_PER_GAME", "ALL"), "", false, 2, 3, 200},
        {"a stake of no chip", storedWager("0.7", "BET_PER_GAME", "ALL"), "", false, std::nullopt, 3, 50},
        {"a chip the operator does not admit", storedWager("1", "BET_PER_GAME", "ALL"), "0|2", false,
         std::nullopt, 3, 50},
        {"a bet per line: the chip at its lines", storedWager("2", "BET_PER_PAYLINE", "1|2"), "", true, 1, 2,
         200},
        {"a bet per line on more lines than the game has", storedWager("2", "BET_PER_PAYLINE", "1|2|3|1"), "",
         true, std::nullopt, 3, 150},
    };
    for (const auto& c : cases) {
        const ::client::testing::LogCapture log(LOGGER);
        // The wager comes after another stored request, as the first one that is a wager.
        RestoredRound restored({"<GetCurrentCredits CommandId=\"6\"/>", c.request}, c.possibleBets,
                               c.betPerLine);
        auto& state = restored.game.state();
        const auto announced = restored.announcedSince(restored.configured);
        if (c.index) {
            EXPECT_EQ(state.CurrentBetIndex(), *c.index) << c.what;
            ASSERT_TRUE(announced) << c.what;
            EXPECT_EQ(announced->stakeInPoints, c.stakeInPoints) << c.what;
            EXPECT_EQ(announced->lines, c.lines) << c.what;
            EXPECT_TRUE(log.atLevel("WARNING").empty()) << c.what;
        } else {
            EXPECT_EQ(state.CurrentBetIndex(), 0) << c.what;
            EXPECT_FALSE(announced) << c.what;
            EXPECT_EQ(log.atLevel("WARNING").size(), 1u) << c.what;
        }
        EXPECT_EQ(restored.game.base->BetLinesSelected, c.lines) << c.what;

        // The round is played all the same, and its answer's stake changes nothing more.
        const auto answered = restored.game.mark();
        restored.replayWagerAnswer("0.5");
        EXPECT_EQ(state.GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED) << c.what;
        EXPECT_FALSE(restored.announcedSince(answered)) << c.what;
        EXPECT_EQ(log.atLevel("WARNING").size(), c.index ? 0u : 1u) << c.what;
    }
}

// A configuration whose stored requests hold no readable wager leaves the stake to the wager
// answer's, which is set as the restored reels start.
TEST(BrivaneRestoredRoundTest, WithoutAStoredWagerTheAnswersStakeSetsTheBetAsTheRoundStarts) {
    for (const auto& [totalStake, index] :
         {std::pair<std::string, std::int32_t>{"1", 1}, std::pair<std::string, std::int32_t>{"0.75", 0}}) {
        const ::client::testing::LogCapture log(LOGGER);
        RestoredRound restored({"<PrimaryGameEnded CommandId=\"8\" GameId=\"G1\"/>", "<Broken"});
        EXPECT_FALSE(restored.announcedSince(restored.configured));
        const auto answered = restored.game.mark();
        restored.replayWagerAnswer(totalStake);
        EXPECT_EQ(restored.game.state().CurrentBetIndex(), index) << totalStake;
        EXPECT_EQ(restored.game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_STARTED)
            << totalStake;
        const auto raised = restored.game.raisedSince(answered);
        const auto spin =
            std::find(raised.begin(), raised.end(), SlotCommonActionsCreator::START_SPINNING_ACTION);
        const auto bet = std::find_if(raised.begin(), raised.end(),
                                      [](const auto& id) { return id.rfind(A::SET_BET_ACTION, 0) == 0; });
        if (index == 1) {
            EXPECT_LT(bet, spin) << "the bet is shown before the reels turn";
            EXPECT_EQ(log.atLevel("WARNING").size(), 0u);
        } else {
            EXPECT_EQ(bet, raised.end()) << "a stake of no chip changes no bet";
            EXPECT_EQ(log.atLevel("WARNING").size(), 1u);
        }
    }
}

// Under the restore notice the round to come holds the interface: the first money does not hand it
// to the player, so spin, the bet and the pay table stay off. The restored round then looks as a
// round of a wager, and its idle, or the end of a restore without a round, hands it back.
TEST(BrivaneRestoredRoundTest, TheInterfaceStaysWithTheRestoredRoundFromTheNoticeToItsIdle) {
    RestoredRound restored({storedWager("1", "BET_PER_GAME", "ALL")});
    auto& game = restored.game;
    auto& state = game.state();
    EXPECT_FALSE(state.interfaceEnabled());
    EXPECT_EQ(state.oneShotAutoStartState(), BrivaneGameStateLogic::DISSALLOWED);
    const auto all = game.raisedSince(0);
    EXPECT_EQ(std::count(all.begin(), all.end(), CommonActionsCreator::ENABLE_INTERFACE_ACTION), 0);
    const auto sent = game.round.transport->sent.size();
    game.raise(A::START);
    EXPECT_EQ(game.round.transport->sent.size(), sent) << "spin under the notice starts nothing";
    EXPECT_EQ(state.oneShotAutoStartState(), BrivaneGameStateLogic::DISSALLOWED);

    const auto answered = game.mark();
    restored.replayWagerAnswer("1");
    const auto round = game.raisedSince(answered);
    EXPECT_NE(std::find(round.begin(), round.end(), A::RESTORED_ROUND_STARTED), round.end());
    EXPECT_EQ(state.oneShotAutoStartState(), BrivaneGameStateLogic::ALLOWED)
        << "spin stays lit while the restored reels turn, as in a round of a wager";
    game.raise(CommonActionsCreator::RESTORE_FINISHED_ACTION);
    EXPECT_FALSE(state.interfaceEnabled()) << "the round is still on";

    game.view().reportRunning();
    game.answerGameEnd("Finished=\"true\" GameState=\"" + IDLE + "\" FinalCredits=\"99\"");
    EXPECT_EQ(state.GameState(), CommonGameStateModel::GAME_IDLE);
    EXPECT_TRUE(state.interfaceEnabled());
    EXPECT_EQ(state.CurrentBetIndex(), 1) << "the game stays at the restored round's bet";
}

TEST(BrivaneRestoredRoundTest, ARestoreThatPlaysNoRoundHandsTheInterfaceBackAtItsEnd) {
    RestoredRound restored({"<PrimaryGameEnded CommandId=\"8\" GameId=\"G1\"/>"});
    EXPECT_FALSE(restored.game.state().interfaceEnabled());
    restored.game.raise(CommonActionsCreator::RESTORE_FINISHED_ACTION);
    EXPECT_TRUE(restored.game.state().interfaceEnabled());
    EXPECT_EQ(restored.game.state().oneShotAutoStartState(), BrivaneGameStateLogic::ALLOWED);
}

} // namespace
} // namespace common::logic
