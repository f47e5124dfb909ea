#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using Creator = CommonLogicCreator;

// Stands in for every common logic class that this layer's slots start with.
class StandInLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
};

class CommonLogicCreatorTest : public ::testing::Test {
protected:
    // The two factories need each other, so the link takes two steps: the logic factory is created
    // with the actions, then handed back to them. The last test relies on the way back, because it
    // starts at the actions factory and expects the logic factory to log.
    void SetUp() override {
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        logics = online::mvc::client::logic::LogicFactory::create(actions);
        actions->setLogicFactory(logics);
        CommonActionsCreator(actions).configureActions();
        // The twelve slots the common layer fills; configuration, betting, outcome and game
        // state stay empty for a higher level to bring.
        const auto standIn = LogicClass::of<StandInLogic>("StandInLogic");
        for (auto* slot : slots()) {
            *slot = standIn;
        }
    }
    void TearDown() override {
        online::mvc::client::interfaces::ClassSlots::resetAll();
        logics->destroy();
    }
    // Returns addresses and not copies, since a copied class pointer would leave the creator's own
    // slot unchanged. A slot added to this list also raises the count of defined logics expected
    // below.
    static std::vector<Creator::LogicClassPtr*> slots() {
        return {&Creator::STARTUP_LOGIC,
                &Creator::CHECK_FREE_PLAY,
                &Creator::SHOW_POPUP_LOGIC,
                &Creator::GAME_CREDITS_LOGIC,
                &Creator::COMPONENTS_LOADING_LOGIC,
                &Creator::FUNCTION_BAR_LOGIC,
                &Creator::PICKBONUS_DECISION_LOGIC,
                &Creator::PERSISTENT_DATA_LOGIC,
                &Creator::EXTERNAL_OPTIONS_LOGIC,
                &Creator::SOUND_LOGIC_Class,
                &Creator::KEYBOARD_LOGIC_Class,
                &Creator::REAL_PLAY_LOGIC_Class};
    }

    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> logics;
};

TEST_F(CommonLogicCreatorTest, DefinesTwelveLogicsAndSixtyTwoRoutes) {
    ::client::testing::LogCapture capture("net.ostelric.online.mvc.client.logic.LogicFactory");
    // The log capture already exists at this point, because the warnings are written while the
    // logics are being defined. Four are expected, one for each slot left empty.
    CommonLogicCreator(logics).defineLogics();
    EXPECT_EQ(capture.count("WARNING logicClass not found"), 4u);
    int defined = 0;
    // Asks for eighteen ids. Twelve have a filled slot, four belong to the empty slots that were
    // warned about, and the remaining two, localization and chat configuration, have to be
    // undefined without any warning: 12 + 4 + 2 = 18.
    for (const auto* id :
         {&Creator::STARTUP_LOGIC_ID, &Creator::CHECK_FREE_PLAY_ID, &Creator::GAME_CONFIGURATION_LOGIC_ID,
          &Creator::BETTING_LOGIC_ID, &Creator::OUTCOME_LOGIC_ID, &Creator::GAME_STATE_LOGIC_ID,
          &Creator::SHOW_POPUP_LOGIC_ID, &Creator::GAME_CREDITS_LOGIC_ID,
          &Creator::COMPONENTS_LOADING_LOGIC_ID, &Creator::FUNCTION_BAR_LOGIC_ID,
          &Creator::LOCALIZATION1_LOGIC_ID, &Creator::CHAT_CONFIGURATION_LOGIC_ID,
          &Creator::PICKBONUS_DECISION_LOGIC_ID, &Creator::PERSISTENT_DATA_LOGIC_ID,
          &Creator::EXTERNAL_OPTIONS_LOGIC_ID, &Creator::SOUND_LOGIC_ID, &Creator::KEYBOARD_LOGIC_ID,
          &Creator::REAL_PLAY_LOGIC_ID}) {
        defined += logics->isLogicDefined(*id) ? 1 : 0;
    }
    EXPECT_EQ(defined, 12);
    auto ids = actions->definedActionIds();
    // This id is appended by hand so that its routes enter the sum. If definedActionIds came to
    // list it as well, its routes would be counted twice and the total would no longer be 62.
    ids.push_back(CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION);
    std::size_t routes = 0;
    for (const auto& id : ids) {
        routes += logics->routesOf(id).size();
    }
    // The credits logic also hears the idle game, to fetch credits that arrived during a round.
    EXPECT_EQ(routes, 62u);
}

TEST_F(CommonLogicCreatorTest, RoutingOrderDecidesWhoActsFirst) {
    CommonLogicCreator(logics).defineLogics();
    using Routes = std::vector<std::string>;
    // Routes exist apart from the classes: the game state, betting, outcome and configuration ids
    // appear here although their slots are empty. The comparison is of whole vectors, so a
    // missing, additional or swapped logic fails the case, and the empty list states that the chat
    // action has no listener at all.
    const std::vector<std::pair<std::string, Routes>> cases = {
        {CommonActionsCreator::STARTUP_ACTION, {Creator::STARTUP_LOGIC_ID, Creator::REAL_PLAY_LOGIC_ID}},
        {CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
         {Creator::GAME_STATE_LOGIC_ID, Creator::REAL_PLAY_LOGIC_ID}},
        {CommonActionsCreator::SET_GAME_CONFIGURATION,
         {Creator::GAME_CONFIGURATION_LOGIC_ID, Creator::GAME_STATE_LOGIC_ID}},
        {CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
         {Creator::BETTING_LOGIC_ID, Creator::GAME_STATE_LOGIC_ID}},
        {CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
         {Creator::OUTCOME_LOGIC_ID, Creator::GAME_STATE_LOGIC_ID}},
        {CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION,
         {Creator::GAME_STATE_LOGIC_ID, Creator::PICKBONUS_DECISION_LOGIC_ID}},
        {CommonActionsCreator::GAME_IDLE_ACTION,
         {Creator::GAME_STATE_LOGIC_ID, Creator::GAME_CREDITS_LOGIC_ID, Creator::REAL_PLAY_LOGIC_ID}},
        {CommonActionsCreator::POPUP_CLOSED_ACTION,
         {Creator::FUNCTION_BAR_LOGIC_ID, Creator::REAL_PLAY_LOGIC_ID}},
        {CommonActionsCreator::CHAT_SERVER_INFO_READY, {}},
    };
    for (const auto& [actionId, expected] : cases) {
        EXPECT_EQ(logics->routesOf(actionId), expected) << actionId;
    }
}

TEST_F(CommonLogicCreatorTest, UndefinedRoleLogsSevereAndTheOtherLogicsStillRun) {
    CommonLogicCreator(logics).defineLogics();
    ::client::testing::LogCapture capture("net.ostelric.online.mvc.client.logic.LogicFactory");
    actions->invokeAction(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    EXPECT_EQ(
        capture.atLevel("SEVERE"),
        (std::vector<std::string>{"SEVERE logic for CommonLogicCreator.CommonGameStateLogic was not found. "
                                  "Define it first"}));
}

} // namespace
} // namespace games::common::mvc::logic
