/*
 * Fills the logic registry for the slot layer in two passes. First, defineGameSpecificLogic swaps
 * this layer's classes into role slots of the lower levels; then defineLogics registers the
 * layer's own logics under their ids and connects actions to them. The round's routes come from
 * one ordered list, which defineStateLogic walks, while the full-screen, sound, gamble and
 * skip-win logics each define themselves and then pass their actions to routeAll. The class slots
 * are static and shared by the whole process, so they are registered with ClassSlots to get their
 * start values back.
 */
#include "slotgame/common/logic/BrivaneLogicCreator.h"

#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneBettingLogic.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/logic/BrivaneDrawLinesLogic.h"
#include "slotgame/common/logic/BrivaneFillReelsLogic.h"
#include "slotgame/common/logic/BrivaneFreePlayLogic.h"
#include "slotgame/common/logic/BrivaneFullScreenLogic.h"
#include "slotgame/common/logic/BrivaneGambleLogic.h"
#include "slotgame/common/logic/BrivaneGameConfigurationLogic.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/logic/BrivaneOutcomeLogic.h"
#include "slotgame/common/logic/BrivaneRealPlayLogic.h"
#include "slotgame/common/logic/BrivaneSkipWinLogic.h"
#include "slotgame/common/logic/BrivaneSoundOnOffLogic.h"

namespace common::logic {

using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using A = common::actions::BrivaneActionCreator;
using L = BrivaneLogicCreator;

// Routes hold the addresses of these strings, and defineStateLogic compares those addresses, so
// each id must stay a single static object.
const std::string L::DENOMINATION_LOGIC_ID = "Brivane.DENOMINATION_LOGIC_ID";
const std::string L::GUI_SERVICES_LOGIC_ID = "Brivane.GUI_SERVICES_LOGIC_ID";
const std::string L::SKIP_WIN_LOGIC_ID = "BrivaneLogicCreator.SKIP_WIN_LOGIC_ID";
const std::string L::FULL_SCREEN_LOGIC_ID = "BrivaneLogicCreator.FULL_SCREEN_LOGIC_ID";
const std::string L::SOUND_ON_OFF_LOGIC_ID = "BrivaneLogicCreator.SOUND_ON_OFF_LOGIC_ID";
const std::string L::GAMBLE_LOGIC_ID = "BrivaneLogicCreator.GAMBLE_LOGIC_ID";

// Within one source file, static objects are initialised in the order of their definitions. These
// slots must therefore stay above startValuesKept, which has to see them already holding their
// classes.
L::LogicClassPtr L::DENOMINATION_LOGIC = LogicClass::of<BrivaneDenominationLogic>("BrivaneDenominationLogic");
L::LogicClassPtr L::GUI_SERVICES_LOGIC = LogicClass::of<BrivaneGuiServicesLogic>("BrivaneGuiServicesLogic");
L::LogicClassPtr L::SKIP_WIN_LOGIC = LogicClass::of<BrivaneSkipWinLogic>("BrivaneSkipWinLogic");
L::LogicClassPtr L::FULL_SCREEN_LOGIC = LogicClass::of<BrivaneFullScreenLogic>("BrivaneFullScreenLogic");
L::LogicClassPtr L::SOUND_ON_OFF_LOGIC = LogicClass::of<BrivaneSoundOnOffLogic>("BrivaneSoundOnOffLogic");
L::LogicClassPtr L::GAMBLE_LOGIC = LogicClass::of<BrivaneGambleLogic>("BrivaneGambleLogic");
L::LogicClassPtr L::BRIVANE_OUTCOME_LOGIC = LogicClass::of<BrivaneOutcomeLogic>("BrivaneOutcomeLogic");
L::LogicClassPtr L::BRIVANE_BETTING_LOGIC = LogicClass::of<BrivaneBettingLogic>("BrivaneBettingLogic");
L::LogicClassPtr L::BRIVANE_GAME_CONFIGURATION_LOGIC =
    LogicClass::of<BrivaneGameConfigurationLogic>("BrivaneGameConfigurationLogic");
L::LogicClassPtr L::BRIVANE_DRAW_LINES_LOGIC = LogicClass::of<BrivaneDrawLinesLogic>("BrivaneDrawLinesLogic");
L::LogicClassPtr L::BRIVANE_FILL_REELS_LOGIC = LogicClass::of<BrivaneFillReelsLogic>("BrivaneFillReelsLogic");
L::LogicClassPtr L::BRIVANE_REAL_PLAY_LOGIC = LogicClass::of<BrivaneRealPlayLogic>("BrivaneRealPlayLogic");
L::LogicClassPtr L::BRIVANE_FREE_PLAY_LOGIC = LogicClass::of<BrivaneFreePlayLogic>("BrivaneFreePlayLogic");

namespace {

// A game may put its own classes into these slots, so their start values are kept here; otherwise
// one game's choice could carry over to the next. A slot added above belongs in this list too.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    L::DENOMINATION_LOGIC, L::GUI_SERVICES_LOGIC, L::SKIP_WIN_LOGIC, L::FULL_SCREEN_LOGIC,
    L::SOUND_ON_OFF_LOGIC, L::GAMBLE_LOGIC, L::BRIVANE_OUTCOME_LOGIC, L::BRIVANE_BETTING_LOGIC,
    L::BRIVANE_GAME_CONFIGURATION_LOGIC, L::BRIVANE_DRAW_LINES_LOGIC, L::BRIVANE_FILL_REELS_LOGIC,
    L::BRIVANE_REAL_PLAY_LOGIC, L::BRIVANE_FREE_PLAY_LOGIC);

// An empty replacement leaves the slot as it is: with BRIVANE_BETTING_LOGIC emptied, BETTING_LOGIC
// keeps the class it had before.
void replace(L::LogicClassPtr& slot, const L::LogicClassPtr& replacement) {
    if (replacement) {
        slot = replacement;
    }
}

// Builds the 36 routes of the round: 23 to the game state logic, 11 to the win animation logic,
// then one each to the denomination and outcome logics. The order matters, because
// defineStateLogic registers in list order.
std::vector<L::Route> makeStateLogicRoutes() {
    const std::string* state = &L::GAME_STATE_LOGIC_ID;
    const std::string* win = &L::WIN_ANIMATION_LOGIC_ID;
    std::vector<L::Route> routes;
    for (const std::string* action : std::initializer_list<const std::string*>{
             &A::TOGGLE_WINPLAN_ACTION, &A::START, &A::AUTO_START, &A::SWITCH_OFF_AUTO_START,
             &A::END_GAMBLE_DONE_ACTION, &A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION,
             &A::SECONDARY_GAME_ENDED_RESPONSE, &A::SECONDARY_GAME_REJECTED_RESPONSE, &A::END_STATE_UPDATE,
             &A::START_FREE_GAMES_DONE_ACTION, &A::END_FREE_GAMES_DONE_ACTION,
             &A::PRIMARY_GAME_RESPONSE_ACTION, &A::START_SPINNING_DONE_ACTION, &A::SPINNING_DONE_ACTION,
             &A::PROHIBIT_BACKGROUND_WIN, &A::ANIMATE_GAME_OVER_DONE, &A::SET_ONE_SHOT_START,
             &A::DISABLE_ONE_SHOT_START, &A::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE, &A::ENABLE_INTERFACE_ACTION,
             &A::DISABLE_INTERFACE_ACTION, &A::SET_GAME_CONFIGURATION_COMPLETED,
             // The gamble's answer is awaited once it is sent.
             &A::SECONDARY_GAME_WAGER_ACTION}) {
        routes.push_back({action, state});
    }
    // BrivaneWinAnimationLogic has a branch for each of these actions. It also handles
    // WIN_PRESENTATION_ACTION, which gets no route from this list.
    for (const std::string* action : std::initializer_list<const std::string*>{
             &A::SET_GAME_STATE_ACTION, &A::PRESENTATION_DONE, &A::START_BACKGROUND_WIN_PRESENTATION_ACTION,
             &A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION, &A::START_STATE_UPDATE, &A::START_FREE_GAMES_ACTION,
             &A::END_FREE_GAMES_ACTION, &A::RESET_WIN_PRESENTATION_DONE, &A::UPDATE_WIN_METER,
             &A::ENABLE_SKIP_WIN, &A::ACTIVATE_SKIP_WIN}) {
        routes.push_back({action, win});
    }
    // These two routes also trigger definitions in defineStateLogic. Each logic id must occur in
    // just one route: without it the logic bound to it is not defined there, and with two it is
    // defined twice.
    routes.push_back({&A::SET_DENOMINATION_ACTION, &L::DENOMINATION_LOGIC_ID});
    routes.push_back({&A::WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS, &L::OUTCOME_LOGIC_ID});
    return routes;
}

} // namespace

// Built on the first call and kept for the rest of the process, so callers may hold on to the
// reference.
const std::vector<L::Route>& BrivaneLogicCreator::stateLogicRoutes() {
    static const std::vector<Route> routes = makeStateLogicRoutes();
    return routes;
}

// The base runs first so that its choices for these slots are overridden here and not the other
// way round. For the same reason a game sets its own classes after this call, since a class set in
// one of the seven slots before it would be replaced.
void BrivaneLogicCreator::defineGameSpecificLogic() {
    SlotCommonLogicCreator::defineGameSpecificLogic();
    replace(OUTCOME_LOGIC, BRIVANE_OUTCOME_LOGIC);
    replace(BETTING_LOGIC, BRIVANE_BETTING_LOGIC);
    replace(GAME_CONFIGURATION_LOGIC, BRIVANE_GAME_CONFIGURATION_LOGIC);
    replace(DRAW_SLOT_LINE_LOGIC, BRIVANE_DRAW_LINES_LOGIC);
    replace(FILL_REELS_LOGIC, BRIVANE_FILL_REELS_LOGIC);
    replace(REAL_PLAY_LOGIC_Class, BRIVANE_REAL_PLAY_LOGIC);
    replace(CHECK_FREE_PLAY, BRIVANE_FREE_PLAY_LOGIC);
}

// defineSkipWinLogic is left out on purpose: a game with that button calls it itself. The four
// steps called here are virtual, so a game can replace one of them without repeating the rest.
void BrivaneLogicCreator::defineLogics() {
    SlotCommonLogicCreator::defineLogics();
    defineStateLogic();
    defineFullScreenLogic();
    defineSoundOnOffLogic();
    defineGambleLogic();
}

void BrivaneLogicCreator::defineStateLogic() {
    // The denomination and GUI-services logics are defined where their routes begin, so that
    // the registry holds them in the round's order.
    for (const Route& route : stateLogicRoutes()) {
        // Compares addresses, not text: a route that pointed to a copy of the id would not match,
        // and the logic would stay undefined. The definition comes before the route that leads to
        // it.
        if (route.logicId == &DENOMINATION_LOGIC_ID) {
            _logicFactory->defineLogic(DENOMINATION_LOGIC_ID, DENOMINATION_LOGIC, LogicStates::STATELESS);
        }
        // The outcome route only marks the place; it still leads to OUTCOME_LOGIC_ID. The
        // GUI-services logic gets no action here, as its work is done in setService.
        if (route.logicId == &OUTCOME_LOGIC_ID) {
            _logicFactory->defineLogic(GUI_SERVICES_LOGIC_ID, GUI_SERVICES_LOGIC, LogicStates::STATEFULL);
        }
        _logicFactory->defineLogicAction(*route.actionId, *route.logicId);
    }
}

// INIT_STAGE is routed here and to the sound logic as well, so one action can reach several
// logics.
void BrivaneLogicCreator::defineFullScreenLogic() {
    _logicFactory->defineLogic(FULL_SCREEN_LOGIC_ID, FULL_SCREEN_LOGIC, LogicStates::STATEFULL);
    routeAll(FULL_SCREEN_LOGIC_ID, {&A::INIT_STAGE, &A::TOGGLE_FULL_SCREEN, &A::CLOSE_APPLICATION});
}

// Stateless fits because the logic keeps no fields: it reads the mixer's volume afresh on each
// action.
void BrivaneLogicCreator::defineSoundOnOffLogic() {
    _logicFactory->defineLogic(SOUND_ON_OFF_LOGIC_ID, SOUND_ON_OFF_LOGIC, LogicStates::STATELESS);
    routeAll(SOUND_ON_OFF_LOGIC_ID, {&A::INIT_STAGE, &A::TOGGLE_SOUND});
}

void BrivaneLogicCreator::defineGambleLogic() {
    _logicFactory->defineLogic(GAMBLE_LOGIC_ID, GAMBLE_LOGIC, LogicStates::STATEFULL);
    routeAll(GAMBLE_LOGIC_ID,
             {&A::START_GAMBLE_ACTION, &A::GAMBLE_PLAY_RED_BLACK, &A::SHOW_GAMBLE_RESULT_ACTION,
              &A::GAMBLE_COLLECT, &A::END_GAMBLE_ACTION, &A::GAMBLE_ANIMATION_DONE});
}

// Stateful because the panel controller, the button and the enabled flag must last from one action
// to the next. Without this call the win animation logic still raises ALLOW_SKIP_WIN, but this
// class then routes it to no one.
void BrivaneLogicCreator::defineSkipWinLogic() {
    _logicFactory->defineLogic(SKIP_WIN_LOGIC_ID, SKIP_WIN_LOGIC, LogicStates::STATEFULL);
    routeAll(SKIP_WIN_LOGIC_ID, {&A::SET_PANEL_CONTROLLER, &A::ALLOW_SKIP_WIN});
}

// Takes pointers so that the braced lists at the callers don't copy the id strings. The callers
// define the logic before they route to it.
void BrivaneLogicCreator::routeAll(const std::string& logicId,
                                   std::initializer_list<const std::string*> actionIds) {
    for (const std::string* actionId : actionIds) {
        _logicFactory->defineLogicAction(*actionId, logicId);
    }
}

} // namespace common::logic
