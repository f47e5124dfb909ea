/*
 * Drives the game's state logic and its logic registry without a view, and checks which actions
 * they raise and which pay table goes out. The fixture puts a GameStateLogic on a rig that records
 * raised actions; a test sends the logic an action through handleAction, then reads the recorded
 * ids and the latest WinTable. A configuration has to be sent first, since it brings the bets and
 * win combinations that the bet steps work on. The registry test uses no rig: it wires the two
 * factories by hand and looks logics and actions up by id.
 */
#include "games/quellorylib/ViewRigSupport.h"
#include "games/quintellib/WinChainSupport.h"

#include "games/cindral/action/CNDActionCreator.h"
#include "games/cindral/logic/GameStateLogic.h"
#include "games/cindral/logic/LogicCreator.h"
#include "games/quellorylib/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/models/WinTable.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"

#include <gtest/gtest.h>

namespace cindral::logic {
namespace {

namespace slotModels = games::slot::common::logic::imp::models;
using action::CNDActionCreator;
using games::slot::common::actions::SlotCommonActionsCreator;
using quellorylib::testing::Heard;

// A base configuration with three bets, a cherry line paying 4 and 10 times the bet and a
// scatter paying 2 times.
std::shared_ptr<slotModels::SlotCommonConfigModel> baseConfig() {
    auto config = quintellib::testing::config();
    config->NumberOfReels = 0;
    config->ListOfPaylines.reset();
    config->GameId = "Base";
    config->PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 5});
    config->ListOfWinCombos = std::make_shared<slotModels::SlotCommonWinComboList>();
    struct Row {
        const char* id;
        const char* type;
        const char* symbol;
        int count;
        double multiplier;
    };
    for (const Row& row : {Row{"cherry3", "Payline", "3", 3, 4}, Row{"cherry4", "Payline", "3", 4, 10},
                           Row{"fire3", "Scatter", "12", 3, 2}}) {
        auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
        combo->winComboId = row.id;
        combo->winComboType = row.type;
        combo->multiplier = row.multiplier;
        // The length of a combination is given by how often its symbol stands in the trigger list:
        // cherry4 gets four entries of symbol 3.
        for (int k = 0; k < row.count; ++k) {
            auto trigger = std::make_shared<slotModels::SlotCommonSymbolModel>();
            trigger->Id = row.symbol;
            combo->winComboTrigger.push_back(trigger);
        }
        config->ListOfWinCombos->push_back(combo);
    }
    return config;
}

class CindralGameStateLogicTest : public ::testing::Test {
protected:
    // The state logic counts the minutes played from its making on.
    platform::loop::ManualScheduler scheduler;
    // Needs the scheduler above it, and both have to be declared before the logic, which is built
    // last and reads the time from its making on.
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    // The destructor body runs while the rig and the scheduler still exist; the members go only
    // afterwards, in reverse order.
    ~CindralGameStateLogicTest() override { logic.destroy(); }

    // The cherry and scatter values of the last pay table heard.
    std::vector<double> lastTable() const {
        // Searches from the newest action back, so a table of an earlier step is not taken for the
        // current one. The inner index is the number of symbols less one: at(2) is three of a
        // kind, at(3) four.
        for (auto it = rig.heard().rbegin(); it != rig.heard().rend(); ++it) {
            if (const auto table = std::dynamic_pointer_cast<common::models::WinTable>(it->model)) {
                return {table->symbolWins.at(3).at(2), table->symbolWins.at(3).at(3),
                        table->symbolWins.at(12).at(2)};
            }
        }
        return {};
    }

    // SET_GAME_STATE_ACTION is listed though no test expects it: ids() is compared as a whole
    // list, so an extra recorded action makes the comparison fail.
    quellorylib::testing::ViewRig rig{
        [](const auto& actions) { CNDActionCreator(actions).configureActions(); },
        {CNDActionCreator::SET_BET_ACTION, CNDActionCreator::SET_WINTABLE,
         CNDActionCreator::SET_GAME_STATE_ACTION}};
    GameStateLogic logic{rig.logics()};
};

TEST_F(CindralGameStateLogicTest, EveryBetSettingIsFollowedByOnePayTableOfTheNewBet) {
    logic.handleAction(SlotCommonActionsCreator::SET_SLOT_CONFIGURATION, baseConfig(), nullptr);
    EXPECT_EQ(rig.ids(),
              (std::vector<std::string>{CNDActionCreator::SET_BET_ACTION, CNDActionCreator::SET_WINTABLE}));
    // The first bet, 1, is in force after the configuration, so the table equals the bare
    // multipliers.
    EXPECT_EQ(lastTable(), (std::vector<double>{4, 10, 2}));

    struct Step {
        const std::string* action;
        std::vector<double> values;
    };
    // The bet goes from 1 to 2 to 5 and back to 2, and a value is multiplier times bet: at 5 the
    // cherries pay 4 x 5 = 20 and 10 x 5 = 50, the scatter 2 x 5 = 10.
    for (const Step& step : {Step{&SlotCommonActionsCreator::BET_UP_ACTION, {8, 20, 4}},
                             Step{&SlotCommonActionsCreator::BET_UP_ACTION, {20, 50, 10}},
                             Step{&SlotCommonActionsCreator::BET_DOWN_ACTION, {8, 20, 4}}}) {
        rig.take();
        logic.handleAction(*step.action, nullptr, nullptr);
        EXPECT_EQ(rig.ids(), (std::vector<std::string>{CNDActionCreator::SET_BET_ACTION,
                                                       CNDActionCreator::SET_WINTABLE}))
            << "no counter step in this game";
        EXPECT_EQ(lastTable(), step.values);
    }
}

TEST(CindralLogicCreatorTest, TheRegistryRunsTheQuelloryChainAndTheGamesStateLogic) {
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    const auto actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
    const auto logics = online::mvc::client::logic::LogicFactory::create(actions);
    // The factories need each other: the logic factory is made with the actions, and the actions
    // get it here, before an action or logic is defined.
    actions->setLogicFactory(logics);
    CNDActionCreator(actions).configureActions();
    LogicCreator(logics).defineLogics();
    EXPECT_NE(std::dynamic_pointer_cast<quellorylib::logic::WinAnimationLogic>(
                  logics->getLogicInstance(LogicCreator::WIN_ANIMATION_LOGIC_ID)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameStateLogic>(
                  logics->getLogicInstance(LogicCreator::GAME_STATE_LOGIC_ID)),
              nullptr);
    EXPECT_NE(actions->getAction(CNDActionCreator::SET_WINTABLE), nullptr);
    EXPECT_NE(actions->getAction(quellorylib::action::ActionCreator::SET_WINTABLE), nullptr)
        << "the library's id stays defined";
    // The checks above are EXPECTs, so a failed one still reaches this clean-up.
    logics->destroy();
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

} // namespace
} // namespace cindral::logic
