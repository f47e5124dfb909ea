/*
 * Runs BrivaneLogicCreator against real action and logic factories to check which logic hears
 * which action and which class fills which slot. The fixture puts recording logics into the
 * creator's static class slots; a test then lets a creator define the logics, invokes actions, and
 * compares the shared list of what was heard. Two tests instead compare the route table itself
 * with a written-out list and the slots with the layer's own class names. Since slots and list are
 * static, they outlive a test and have to be reset around each one.
 */
#include "slotgame/common/logic/BrivaneLogicCreator.h"

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonWinAnimationLogic.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using online::mvc::client::interfaces::actions::InjectedData;
using online::mvc::client::interfaces::logic::LogicClass;
using A = common::actions::BrivaneActionCreator;
using L = BrivaneLogicCreator;
using Ids = std::vector<std::string>;

// The list is shared by all recording logics, so it also shows the order in which different logics
// heard an action. It lives as long as the program, which is why SetUp clears it.
Ids& heard() {
    static Ids all;
    return all;
}

// Stands in for a logic of a later layer: notes the actions of this level that it hears.
template <const char* Name> class NotingLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // The logic's name comes before the action id, as in "gamble Brivane.GAMBLE_COLLECT". The
    // model is ignored, so tests may invoke actions with a null one.
    void handleAction(const std::string& actionId, const platform::ObjectPtr&, const InjectedData*) override {
        heard().push_back(std::string(Name) + " " + actionId);
    }
};

// These are named arrays because a string literal cannot be a template argument for a const char*
// parameter. A different array gives a different NotingLogic type.
constexpr char STATE[] = "state";
constexpr char WIN[] = "win";
constexpr char GAMBLE[] = "gamble";
constexpr char FULL_SCREEN[] = "fullscreen";
constexpr char SOUND[] = "sound";
constexpr char DENOMINATION[] = "denomination";
constexpr char OUTCOME[] = "outcome";

template <const char* Name> L::LogicClassPtr noting() {
    return LogicClass::of<NotingLogic<Name>>(Name);
}

class BrivaneLogicCreatorTest : public ::testing::Test {
protected:
    // The two factories need each other: the logic factory is created with the action factory,
    // which is then given the logic factory in return. The actions are configured before a test
    // defines logics on top of them.
    void SetUp() override {
        heard().clear();
        actions = std::make_shared<online::mvc::client::actions::ActionsFactory>();
        logics = online::mvc::client::logic::LogicFactory::create(actions);
        actions->setLogicFactory(logics);
        A(actions).configureActions();
        // The slots are filled before a creator runs, and the tests rely on it keeping a class
        // that is already there. The game state and win animation slots are left alone here, so
        // that a test can see what happens when a game sets neither.
        L::FULL_SCREEN_LOGIC = noting<FULL_SCREEN>();
        L::SOUND_ON_OFF_LOGIC = noting<SOUND>();
        L::GAMBLE_LOGIC = noting<GAMBLE>();
        L::DENOMINATION_LOGIC = noting<DENOMINATION>();
        L::BRIVANE_OUTCOME_LOGIC = noting<OUTCOME>();
    }
    // Without the reset the recording classes would stay in the static slots and be picked up by
    // the next test's creator.
    void TearDown() override {
        logics->destroy();
        online::mvc::client::interfaces::ClassSlots::resetAll();
    }

    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> logics;
};

// A game's logic creator: its own state and win logics.
class GameLogicCreator : public BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;
    // The base runs first, so the two assignments after it have the last word on the state and win
    // slots.
    void defineGameSpecificLogic() override {
        BrivaneLogicCreator::defineGameSpecificLogic();
        GAME_STATE_LOGIC = noting<STATE>();
        WIN_ANIMATION_LOGIC = noting<WIN>();
    }
};

// The whole table is compared, order included, so a route that is added, dropped, moved or sent to
// another logic fails here. A deliberate change to the table needs the same change in this list.
TEST_F(BrivaneLogicCreatorTest, TheRoundsRoutesComeInTheirOrder) {
    Ids routes;
    for (const L::Route& route : L::stateLogicRoutes()) {
        routes.push_back(*route.actionId + " > " + *route.logicId);
    }
    const std::string state = " > CommonLogicCreator.CommonGameStateLogic";
    const std::string win = " > SlotCommonLogicCreator.SlotCommonWinAnimationLogic";
    Ids expected;
    for (const char* id :
         {"TOGGLE_WINPLAN_ACTION", "START", "AUTO_START", "SWITCH_OFF_AUTO_START", "END_GAMBLE_DONE_ACTION",
          "ACCOUNT_WIN_PRESENTATION_DONE_ACTION", "SECONDARY_GAME_ENDED_RESPONSE",
          "SECONDARY_GAME_REJECTED_RESPONSE", "END_STATE_UPDATE", "START_FREE_GAMES_DONE_ACTION",
          "END_FREE_GAMES_DONE_ACTION", "PRIMARY_GAME_RESPONSE_ACTION", "START_SPINNING_DONE_ACTION",
          "SPINNING_DONE_ACTION", "PROHIBIT_BACKGROUND_WIN", "ANIMATE_GAME_OVER_DONE", "SET_ONE_SHOT_START",
          "DISABLE_ONE_SHOT_START", "SHOW_GLOBAL_FREE_SPIN_RESULT_DONE"}) {
        // The loop holds bare names, so "START" becomes "Brivane.START >
        // CommonLogicCreator.CommonGameStateLogic".
        expected.push_back(std::string("Brivane.") + id + state);
    }
    for (const char* id : {"EnableInterface", "DisableInterface", "SetGameConfiguration_Completed",
                           "SecondaryGameWagerAction"}) {
        expected.push_back(std::string("CommonMVCActions.") + id + state);
    }
    // Full ids are listed here because this group mixes two prefixes.
    for (const char* id : {"Brivane.SET_GAME_STATE_ACTION", "Brivane.WINLINE_ANIMATION_PRESENTATION_DONE",
                           "Brivane.START_BACKGROUND_WIN_PRESENTATION_ACTION",
                           "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "Brivane.START_STATE_UPDATE",
                           "SlotCommon.FreeGamesStartAction", "SlotCommon.FreeGamesEndAction",
                           "Brivane.RESET_WIN_PRESENTATION_DONE", "Brivane.UPDATE_WIN_METER",
                           "Brivane.ENABLE_SKIP_WIN", "Brivane.ACTIVATE_SKIP_WIN"}) {
        expected.push_back(id + win);
    }
    expected.push_back("CommonMVCActions.SetDenominationAction > Brivane.DENOMINATION_LOGIC_ID");
    expected.push_back(
        "Brivane.WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS > CommonLogicCreator.OutcomeLogic");
    EXPECT_EQ(routes, expected);
}

TEST_F(BrivaneLogicCreatorTest, EveryRouteReachesItsLogicInAGame) {
    GameLogicCreator(logics).defineLogics();
    for (const L::Route& route : L::stateLogicRoutes()) {
        // An action may be routed to several logics, so the test looks for the expected one among
        // them rather than for an exact match.
        const Ids routed = logics->routesOf(*route.actionId);
        EXPECT_NE(std::find(routed.begin(), routed.end(), *route.logicId), routed.end()) << *route.actionId;
    }
    // Defining the logics must leave the skip-win logic undefined, although the table routes
    // skip-win actions to the win animation logic.
    EXPECT_FALSE(logics->isLogicDefined(L::SKIP_WIN_LOGIC_ID));
}

// The route table sends this action to the win animation logic alone, yet the state logic hears it
// too, through a route defined elsewhere. The state logic has to come first.
TEST_F(BrivaneLogicCreatorTest, SharedActionsReachTheirLogicsInRoutingOrder) {
    GameLogicCreator(logics).defineLogics();
    actions->invokeAction(A::END_FREE_GAMES_ACTION, nullptr);
    EXPECT_EQ(heard(), (Ids{"state SlotCommon.FreeGamesEndAction", "win SlotCommon.FreeGamesEndAction"}));
}

TEST_F(BrivaneLogicCreatorTest, OwnLogicsHearTheirActions) {
    GameLogicCreator(logics).defineLogics();
    actions->invokeAction(A::TOGGLE_FULL_SCREEN, nullptr);
    actions->invokeAction(A::TOGGLE_SOUND, nullptr);
    actions->invokeAction(A::GAMBLE_COLLECT, nullptr);
    actions->invokeAction(A::SET_DENOMINATION_ACTION, std::make_shared<platform::Number>(0.01));
    // Five actions are invoked but four entries expected: none of the recording logics may hear
    // this one.
    actions->invokeAction(A::ALLOW_SKIP_WIN, std::make_shared<platform::Flag>(true));
    EXPECT_EQ(heard(),
              (Ids{"fullscreen Brivane.TOGGLE_FULL_SCREEN", "sound Brivane.TOGGLE_SOUND",
                   "gamble Brivane.GAMBLE_COLLECT", "denomination CommonMVCActions.SetDenominationAction"}));
}

// The plain creator is used here, so nothing in the test fills the state and win slots. The casts
// would also accept classes derived from the slot level's.
TEST_F(BrivaneLogicCreatorTest, AGameThatSetsNeitherRoleLogicRunsTheSlotLevelsClasses) {
    BrivaneLogicCreator(logics).defineLogics();
    EXPECT_TRUE(std::dynamic_pointer_cast<games::slot::common::logic::imp::SlotCommonGameStateLogic>(
        logics->getLogicInstance(L::GAME_STATE_LOGIC_ID)));
    EXPECT_TRUE(std::dynamic_pointer_cast<games::slot::common::logic::imp::SlotCommonWinAnimationLogic>(
        logics->getLogicInstance(L::WIN_ANIMATION_LOGIC_ID)));
}

TEST_F(BrivaneLogicCreatorTest, TheReplacementsTakeTheirRoleSlots) {
    GameLogicCreator(logics).defineGameSpecificLogic();
    EXPECT_EQ(L::OUTCOME_LOGIC, L::BRIVANE_OUTCOME_LOGIC);
}

TEST_F(BrivaneLogicCreatorTest, TheLayersOwnClassesFillTheSlotsAtAGameStart) {
    // Empties the slots that SetUp filled; otherwise the recording classes would be found here
    // instead of the layer's own.
    online::mvc::client::interfaces::ClassSlots::resetAll();
    BrivaneLogicCreator(logics).defineGameSpecificLogic();
    // The pairs hold the addresses of the slots, so the loop reads what is in them now, and the
    // name doubles as the failure message.
    const std::vector<std::pair<const L::LogicClassPtr*, std::string>> slots{
        {&L::OUTCOME_LOGIC, "BrivaneOutcomeLogic"},
        {&L::BETTING_LOGIC, "BrivaneBettingLogic"},
        {&L::GAME_CONFIGURATION_LOGIC, "BrivaneGameConfigurationLogic"},
        {&L::DRAW_SLOT_LINE_LOGIC, "BrivaneDrawLinesLogic"},
        {&L::FILL_REELS_LOGIC, "BrivaneFillReelsLogic"},
        {&L::REAL_PLAY_LOGIC_Class, "BrivaneRealPlayLogic"},
        {&L::CHECK_FREE_PLAY, "BrivaneFreePlayLogic"},
        {&L::DENOMINATION_LOGIC, "BrivaneDenominationLogic"},
        {&L::GUI_SERVICES_LOGIC, "BrivaneGuiServicesLogic"},
        {&L::FULL_SCREEN_LOGIC, "BrivaneFullScreenLogic"},
        {&L::SOUND_ON_OFF_LOGIC, "BrivaneSoundOnOffLogic"},
    };
    for (const auto& [slot, name] : slots) {
        // An empty slot ends the test here, before the next line would dereference it.
        ASSERT_TRUE(*slot) << name;
        EXPECT_EQ((*slot)->name, name);
    }
}

} // namespace
} // namespace common::logic
