/*
 * Checks how GameStateLogic turns the parameters freeSpins_0, freeSpins_1 and so on into a
 * free-game counter per bet level, and how it announces the counter of the current bet. baseConfig
 * builds the configuration, the probe class opens the hook that makes a counter, and the rig
 * records what the logic raises. Two tests call the hook directly. The other two send actions and
 * read back a SET_GAME_STATE_ACTION with the live counter and an UPDATE_BET with the view's own.
 */
#include "games/quintellib/WinChainSupport.h"

#include "comm/client/transport/TransportTestSupport.h"
#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/BetUpdate.h"
#include "games/quintellib/GameStateLogic.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"
#include "slotgame/common/models/CommonWinTable.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

#include <map>

namespace quintellib {
namespace {

using common::models::FreeGameInfo;
namespace xml = games::slot::common::logic::imp::xmlmodels;
using A = ActionCreator;

// Opens the hooks that the base calls.
class ProbeStateLogic : public GameStateLogic {
public:
    using GameStateLogic::createGameState;
    using GameStateLogic::GameStateLogic;
    bool backgroundWinProhibitedOnFreeSpin() const { return prohibitBackgroundWinOnFreeSpin; }
};

// A base configuration with three bets and the counters' parameters by name.
std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel>
baseConfig(const std::map<std::string, std::string>& parameters) {
    // config() makes a new model on every call, so the changes below stay within one test.
    auto config = testing::config();
    config->NumberOfReels = 0; // no strips to check: the counters are what this is about
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    // The position in this list is the bet index, which also ends the parameter's name: a stake of
    // 5 has index 2 and reads freeSpins_2.
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 5});
    config->CustomParametersList = std::make_shared<xml::CustomParameterList>();
    // Creates the empty vector inside the optional; the push_back below needs it to exist.
    config->CustomParametersList->CustomParameters.emplace();
    for (const auto& [name, value] : parameters) {
        auto parameter = std::make_shared<xml::CustomParameterType>();
        parameter->Name = name;
        parameter->Value = value;
        config->CustomParametersList->CustomParameters->push_back(parameter);
    }
    return config;
}

// The order of the members matters: they are made from top to bottom, so the scheduler is current
// and the rig's factory exists before the logic is made, and they go in the reverse order.
class GameStateLogicTest : public ::testing::Test {
protected:
    // The state logic counts the minutes played from its making on.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    // gtest calls this before it destroys the fixture's members, so the rig and the scheduler
    // still exist here.
    void TearDown() override { logic.destroy(); }

    testing::WinChainRig rig;
    ProbeStateLogic logic{rig.logics()};
};

TEST_F(GameStateLogicTest, ReadsEachBetLevelsCounterLeftThenTotal) {
    // The text is split at the bar into left and total. A side that is empty, missing or not a
    // number counts as 0: "x|7" gives 0 of 7 and "4" gives 4 of 0. Levels 3 and 4 lie beyond the
    // three possible bets, yet the hook is expected to read them too, going by the parameter's
    // name.
    const auto config = baseConfig({{"freeSpins_0", "3|10"},
                                    {"freeSpins_1", "|"},
                                    {"freeSpins_2", "x|7"},
                                    {"freeSpins_3", "4"},
                                    {"freeSpins_4", "0|0"}});
    const std::pair<int, const char*> cases[] = {
        {0, "3 of 10"}, {1, "0 of 0"}, {2, "0 of 7"}, {3, "4 of 0"}, {4, "0 of 0"}};
    for (const auto& [bet, expected] : cases) {
        const auto counter = std::dynamic_pointer_cast<FreeGameInfo>(logic.createGameState(bet, config));
        ASSERT_NE(counter, nullptr) << bet;
        EXPECT_EQ(std::to_string(counter->numLeft) + " of " + std::to_string(counter->numTotal), expected)
            << bet;
    }
}

TEST_F(GameStateLogicTest, ABetLevelWithoutItsParameterFailsByName) {
    const auto config = baseConfig({{"freeSpins_0", "0|0"}});
    try {
        // Index 1 is a possible bet but has no parameter. That must throw and not pass for 0 of 0,
        // which a level without free games states as "0|0".
        logic.createGameState(1, config);
        FAIL() << "no error";
    } catch (const online::mvc::client::interfaces::actions::ActionError& error) {
        EXPECT_EQ(std::string(error.what()), "Game state not found! Key = freeSpins_1");
    }
}

TEST_F(GameStateLogicTest, TheConfigurationSendsTheFirstBetsCounterAsACopyWithItsPayTable) {
    EXPECT_FALSE(logic.backgroundWinProhibitedOnFreeSpin());
    logic.handleAction(games::slot::common::actions::SlotCommonActionsCreator::SET_SLOT_CONFIGURATION,
                       baseConfig({{"freeSpins_0", "2|5"}, {"freeSpins_1", "0|0"}, {"freeSpins_2", "7|7"}}),
                       nullptr);
    const auto heard = rig.take();
    std::shared_ptr<FreeGameInfo> state;
    std::shared_ptr<BetUpdate> update;
    for (const auto& h : heard) {
        if (h.id == A::SET_GAME_STATE_ACTION) {
            state = std::dynamic_pointer_cast<FreeGameInfo>(h.model);
        } else if (h.id == A::UPDATE_BET) {
            // Checked while walking the list in the order heard: state is still null here if
            // UPDATE_BET came before SET_GAME_STATE_ACTION.
            EXPECT_NE(state, nullptr) << "the win chain's state comes first";
            update = std::dynamic_pointer_cast<BetUpdate>(h.model);
        }
    }
    ASSERT_NE(state, nullptr);
    ASSERT_NE(update, nullptr);
    // Compares pointers, not values: the win chain counts on this very object, and the state logic
    // has to see those changes.
    EXPECT_EQ(state, logic.CurrentGameBetState()) << "the win chain shares the counter";
    ASSERT_NE(update->freeGameInfo, nullptr);
    EXPECT_NE(update->freeGameInfo, state) << "the view gets a copy";
    EXPECT_TRUE(FreeGameInfo::equals(*update->freeGameInfo, *state));
    EXPECT_EQ(update->freeGameInfo->numLeft, 2);
    EXPECT_EQ(update->freeGameInfo->numTotal, 5);
    ASSERT_NE(update->winTable, nullptr);
}

// The bet of an unfinished round is set from its stored wager before the round is replayed, so
// that its free games count on the counter of the level they were won at.
TEST_F(GameStateLogicTest, ARestoredRoundsStakeSendsTheCounterOfItsBetLevel) {
    const ::client::testing::ProtocolSchemaInstalled schema;
    logic.handleAction(games::common::mvc::actions::CommonActionsCreator::RESTORE_STARTED_ACTION,
                       std::make_shared<platform::Number>(1), nullptr);
    logic.handleAction(games::slot::common::actions::SlotCommonActionsCreator::SET_SLOT_CONFIGURATION,
                       baseConfig({{"freeSpins_0", "0|0"}, {"freeSpins_1", "0|0"}, {"freeSpins_2", "7|10"}}),
                       nullptr);
    // Drops what the configuration itself raised. Otherwise the first bet's counter could pass for
    // an answer to the restored stake.
    rig.take();
    auto configuration = std::make_shared<::client::interfaces::general::model::SetGameConfigurationModel>();
    auto exchange = std::make_shared<::client::interfaces::general::model::RestoreRequestResponseModel>();
    exchange->Request =
        "<PrimaryWager CommandId=\"4\" CommandType=\"ComplexRequest\" Currency=\"EUR\">"
        "<Bet BetId=\"B1\" Amount=\"5\" Type=\"BET_PER_GAME\" Position=\"ALL\"/></PrimaryWager>";
    configuration->RestoreDetails.emplace(1, exchange);
    logic.handleAction(games::common::mvc::actions::CommonActionsCreator::SET_GAME_CONFIGURATION,
                       configuration, nullptr);

    std::shared_ptr<FreeGameInfo> state;
    std::shared_ptr<BetUpdate> update;
    for (const auto& h : rig.take()) {
        if (h.id == A::SET_GAME_STATE_ACTION) {
            state = std::dynamic_pointer_cast<FreeGameInfo>(h.model);
        } else if (h.id == A::UPDATE_BET) {
            update = std::dynamic_pointer_cast<BetUpdate>(h.model);
        }
    }
    // The stored Amount of 5 is the third of the bets 1, 2 and 5, hence index 2 and the counter
    // "7|10".
    EXPECT_EQ(logic.CurrentBetIndex(), 2);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state, logic.CurrentGameBetState());
    ASSERT_TRUE(update && update->freeGameInfo);
    EXPECT_EQ(update->freeGameInfo->numLeft, 7);
    EXPECT_EQ(update->freeGameInfo->numTotal, 10);
}

} // namespace
} // namespace quintellib
