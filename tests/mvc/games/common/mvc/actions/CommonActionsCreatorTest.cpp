/*
 * Checks the catalogue of common actions by running configureActions on an ActionsFactory linked
 * to a LogicFactory. The tests then either inspect the resulting definitions or raise actions and
 * compare what StateLogic noted. StateLogic::handled and the two configuration model settings are
 * static and outlive a single test, so SetUp clears the first and the test that changes the
 * settings resets them.
 */
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include <gtest/gtest.h>

namespace games::common::mvc::actions {
namespace {

using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;

// Stands in for the game state logic: publishes "GameState" and notes what it is handed.
class StateLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Notes one entry per delivery: the action id, then the first value injected under
    // "GameState", or "-" when none came. An action with the state injected ends in "idle", the
    // value readProperty publishes.
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const online::mvc::client::interfaces::actions::InjectedData* data) override {
        std::string state = "-";
        // The checks run in this order because data may be null, at throws for a missing key, and
        // front needs a list that is not empty.
        if (data && data->count("GameState") && !data->at("GameState").empty()) {
            state = std::dynamic_pointer_cast<platform::Text>(data->at("GameState").front())->value();
        }
        handled.push_back(actionId + " " + state);
    }
    // Names other than "GameState" give null, so this logic offers a single property for
    // injection.
    platform::ObjectPtr readProperty(const std::string& name) const override {
        return name == "GameState" ? std::make_shared<platform::Text>("idle") : nullptr;
    }
    // Static, so a test can read it without holding the logic, which is registered by class rather
    // than by instance.
    static std::vector<std::string> handled;
};
std::vector<std::string> StateLogic::handled;

class CommonActionsCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        StateLogic::handled.clear();
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        // The logic factory takes the actions factory on creation, so the link back can only be
        // set afterwards.
        logics = online::mvc::client::logic::LogicFactory::create(actions);
        actions->setLogicFactory(logics);
    }
    void TearDown() override { logics->destroy(); }

    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> logics;
};

TEST_F(CommonActionsCreatorTest, DefinesTheCommonIdsWithTheirTexts) {
    ::client::testing::LogCapture capture("net.lumora.online.client.actions.ActionsFactory");
    // The capture has to exist before this call, since the check at the end is about warnings
    // logged while the actions are defined.
    CommonActionsCreator(actions).configureActions();
    // The literals pin the exact text of each id, so changing a constant fails here even when the
    // code uses it consistently.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION, "CommonMVCActions.PimaryGameEndedAction"},
        {CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION, "CommonMVCActions.NotEnoughCreditsAction"},
        {CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
         "CommonMVCActions.PrimaryGamePresentationEndedAction"},
        {CommonActionsCreator::INCREMENT_METER_ACTION, "CommonMVC.IncrementCreditMeterAction"},
        {CommonActionsCreator::SHOW_ABOUT_GUI_ACTION, "CommonMVCActions.ShowAboutAction"},
        {CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED,
         "CommonMVCActions.SetGameConfiguration_Completed"},
        {CommonActionsCreator::LOCALIZATION_LOADED_ACTION, "Localization loaded_Response"},
        {CommonActionsCreator::TOOLBAR_OPTION_CHANGED_ACTION, "Toolbar option has been changed_Response"},
    };
    for (const auto& [constant, text] : texts) {
        EXPECT_EQ(constant, text);
        EXPECT_TRUE(actions->getAction(text)) << text;
    }
    // The constant exists, but the catalogue defines no action for it, so the lookup has to come
    // back empty.
    EXPECT_FALSE(actions->getAction(CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION));
    // Without both settings the configuration model is not injected, and no refusal is logged.
    EXPECT_TRUE(
        actions->getAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION)->DataInjections().empty());
    EXPECT_TRUE(capture.atLevel("WARNING").empty());
}

TEST_F(CommonActionsCreatorTest, HoldsEightyNineDistinctIds) {
    CommonActionsCreator(actions).configureActions();
    // Adding or removing a definition changes this total, so the number has to move together with
    // the catalogue.
    EXPECT_EQ(actions->definedActionIds().size(), 89u);
}

TEST_F(CommonActionsCreatorTest, ModelChecksAndInjectedState) {
    CommonActionsCreator(actions).configureActions();
    // The "idle" expected below can only come from this logic, so it has to be registered under
    // the id that the injection names as its source.
    logics->defineLogic("CommonLogicCreator.CommonGameStateLogic", LogicClass::of<StateLogic>("StateLogic"),
                        LogicStates::STATEFULL);
    for (const auto* id :
         {&CommonActionsCreator::MAKE_BET_ACTION, &CommonActionsCreator::KEYBOARD_INPUT_ACTION,
          &CommonActionsCreator::SET_METER_ACTION, &CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION}) {
        logics->defineLogicAction(*id, "CommonLogicCreator.CommonGameStateLogic");
    }
    // Five actions are raised but three entries are expected. One of the two MakeBet calls, which
    // differ only in model type, and the KeyboardInput call with a Number must be stopped before
    // they reach the logic.
    actions->invokeAction(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Text>("1"));
    actions->invokeAction(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    actions->invokeAction(CommonActionsCreator::SET_METER_ACTION,
                          std::make_shared<models::CommonMeterModel>());
    actions->invokeAction(CommonActionsCreator::KEYBOARD_INPUT_ACTION, std::make_shared<platform::Number>(1));
    actions->invokeAction(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                          std::make_shared<models::CommonGamePresentationEndedModel>("g1", "Reel4"));
    // The "-" entries show actions delivered without an injected state; only the presentation
    // ended action carries it.
    EXPECT_EQ(StateLogic::handled,
              (std::vector<std::string>{"CommonMVCActions.MakeBetAction -", "CommonMVCActions.SetMeter -",
                                        "CommonMVCActions.PrimaryGamePresentationEndedAction idle"}));
}

TEST_F(CommonActionsCreatorTest, ConfigurationModelInjectedWhenBothSettingsArePresent) {
    // Set before configureActions, which reads the settings while it defines the action.
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE =
        "CommonLogicCreator.CommonGameStateLogic";
    CommonActionsCreator(actions).configureActions();
    // A source without a property is not enough; the injection needs both.
    EXPECT_TRUE(
        actions->getAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION)->DataInjections().empty());
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY = "SlotConfigModel";
    // Configuring the same factory a second time has to take effect over the first definition,
    // otherwise the lookup below would still find no injection.
    CommonActionsCreator(actions).configureActions();
    const auto& injections =
        actions->getAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION)->DataInjections();
    // Asserted first because at throws for a missing key.
    ASSERT_EQ(injections.count("CommonMVCActions.ConfigModel"), 1u);
    EXPECT_EQ(injections.at("CommonMVCActions.ConfigModel").PropertyId, "SlotConfigModel");
    // Left set, these would give later tests an injection that DefinesTheCommonIdsWithTheirTexts
    // expects to be absent.
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE.reset();
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY.reset();
}

} // namespace
} // namespace games::common::mvc::actions
