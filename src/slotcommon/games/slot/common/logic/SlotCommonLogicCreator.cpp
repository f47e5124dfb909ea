/*
 * Fills the logic registry of a slot game. defineGameSpecificLogic chooses the classes behind the
 * common roles, while defineLogics and defineGameStateLogic give the factory ids, classes and the
 * routes that say which logic receives which action. An action can have several receivers:
 * SET_SLOT_CONFIGURATION reaches the line drawing, game state and fill-reels logics. Ids and class
 * slots are static, so a change to one is seen by every creator in the program.
 */
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonBettingLogic.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/imp/DrawSlotLineLogic.h"
#include "slotcommon/games/slot/common/logic/imp/FillReelsLogic.h"
#include "slotcommon/games/slot/common/logic/imp/GameConfigurationLogic.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonOutcomeLogic.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonPickBonusLogic.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonWinAnimationLogic.h"

namespace games::slot::common::logic {

using games::common::mvc::actions::CommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;
using slot::common::actions::SlotCommonActionsCreator;

// A slot logic has an id, which the routes name, and a class slot, which says what stands behind
// that id. Putting another class in the slot leaves id and routes untouched.
std::string SlotCommonLogicCreator::DRAW_SLOT_LINE_LOGIC_ID = "SlotCommonLogicCreator.DrawSlotLineLogic";
SlotCommonLogicCreator::LogicClassPtr SlotCommonLogicCreator::DRAW_SLOT_LINE_LOGIC =
    LogicClass::of<imp::DrawSlotLineLogic>("DrawSlotLineLogic");
std::string SlotCommonLogicCreator::FILL_REELS_LOGIC_ID = "SlotCommonLogicCreator.FillReelsLogic";
SlotCommonLogicCreator::LogicClassPtr SlotCommonLogicCreator::FILL_REELS_LOGIC =
    LogicClass::of<imp::FillReelsLogic>("FillReelsLogic");
std::string SlotCommonLogicCreator::WIN_ANIMATION_LOGIC_ID =
    "SlotCommonLogicCreator.SlotCommonWinAnimationLogic";
// The three class slots must stay above startValuesKept: statics of one source file are
// initialised from top to bottom, and further down they would still be null when it runs.
SlotCommonLogicCreator::LogicClassPtr SlotCommonLogicCreator::WIN_ANIMATION_LOGIC =
    LogicClass::of<imp::SlotCommonWinAnimationLogic>("SlotCommonWinAnimationLogic");

// Property names of the game state logic, which the actions creator uses both as the property to
// read and as the data id. This constant and the next hold the same text, "SlotConfigModel", so
// changing one alone would separate them.
std::string SlotCommonLogicCreator::SLOT_GAME_CONFIGURATION_PROPERTY_ID = "SlotConfigModel";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID = "SlotConfigModel";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_BASE_SLOT_CONFIG_PROPERY_ID = "BaseSlotConfigModel";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_NO_STOPPED_REELS_PROPERY_ID = "NumberOfStoppedReels";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID = "SlotOutcome";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_STOP_POSITIONS_PROPERY_ID = "StopPositions";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_CURRENT_GAME_ID_PROPERTY_ID = "CurrentGameId";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_SERIALIZATION_UTIL_PROPERTY_ID = "SerUtilRef";
std::string SlotCommonLogicCreator::SLOT_STATE_LOGIC_AWAITED_GAME_END_PROPERTY_ID = "AwaitedGameEnd";

namespace {
// Like the common slots, these go back to their start classes at each game start, so that one
// game's win presentation never runs in the next game.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    SlotCommonLogicCreator::DRAW_SLOT_LINE_LOGIC, SlotCommonLogicCreator::FILL_REELS_LOGIC,
    SlotCommonLogicCreator::WIN_ANIMATION_LOGIC);
} // namespace

// Adds one pair of action and logic; an action with several receivers takes one call for each of
// them.
void SlotCommonLogicCreator::route(const std::string& actionId, const std::string& logicId) {
    _logicFactory->defineLogicAction(actionId, logicId);
}

// Only assigns the role slots inherited from the common creator and registers nothing. Betting
// keeps the common class, while the other four roles get slot classes.
void SlotCommonLogicCreator::defineGameSpecificLogic() {
    GAME_CONFIGURATION_LOGIC = LogicClass::of<imp::GameConfigurationLogic>("GameConfigurationLogic");
    BETTING_LOGIC = LogicClass::of<games::common::mvc::logic::CommonBettingLogic>("CommonBettingLogic");
    OUTCOME_LOGIC = LogicClass::of<imp::SlotCommonOutcomeLogic>("SlotCommonOutcomeLogic");
    GAME_STATE_LOGIC = LogicClass::of<imp::SlotCommonGameStateLogic>("SlotCommonGameStateLogic");
    PICKBONUS_DECISION_LOGIC = LogicClass::of<imp::SlotCommonPickBonusLogic>("SlotCommonPickBonusLogic");
}

void SlotCommonLogicCreator::defineLogics() {
    // The base goes first because the routes below name the game state and outcome logics, which
    // this method does not define itself.
    CommonLogicCreator::defineLogics();
    using S = SlotCommonActionsCreator;
    // Stateful because the paylines built on SET_SLOT_CONFIGURATION must still be there when
    // SHOW_LINES_ACTION arrives, and the hide timer has to outlive the action that started it.
    _logicFactory->defineLogic(DRAW_SLOT_LINE_LOGIC_ID, DRAW_SLOT_LINE_LOGIC, LogicStates::STATEFULL);
    route(S::SET_SLOT_CONFIGURATION, DRAW_SLOT_LINE_LOGIC_ID);
    route(S::SHOW_LINES_ACTION, DRAW_SLOT_LINE_LOGIC_ID);
    for (const auto* actionId :
         {&CommonActionsCreator::SET_AUTOPLAY_ACTION, &S::SET_SLOT_CONFIGURATION, &S::LINES_UP_ACTION,
          &S::LINES_DOWN_ACTION, &S::BET_UP_ACTION, &S::BET_DOWN_ACTION, &S::FILL_REELS_ACTION}) {
        route(*actionId, GAME_STATE_LOGIC_ID);
    }
    // Registered as stateless, unlike the line and win-animation logics, so its class must not
    // count on fields kept from one action to the next.
    _logicFactory->defineLogic(FILL_REELS_LOGIC_ID, FILL_REELS_LOGIC, LogicStates::STATELESS);
    route(S::SET_SLOT_CONFIGURATION, FILL_REELS_LOGIC_ID);
    route(S::START_FREE_GAMES_ACTION, FILL_REELS_LOGIC_ID);
    route(S::END_FREE_GAMES_ACTION, FILL_REELS_LOGIC_ID);
    _logicFactory->defineLogic(WIN_ANIMATION_LOGIC_ID, WIN_ANIMATION_LOGIC, LogicStates::STATEFULL);
    route(CommonActionsCreator::WIN_PRESENTATION_ACTION, WIN_ANIMATION_LOGIC_ID);
    // The outcome logic gains two more triggers here: the end of a bonus game and the start of
    // free games.
    route(S::END_BONUS_GAME_ACTION, OUTCOME_LOGIC_ID);
    route(S::START_FREE_GAMES_ACTION, OUTCOME_LOGIC_ID);
}

// An override that does not call this version loses the route that tells the state logic about the
// end of free games.
void SlotCommonLogicCreator::defineGameStateLogic() {
    CommonLogicCreator::defineGameStateLogic();
    route(SlotCommonActionsCreator::END_FREE_GAMES_ACTION, GAME_STATE_LOGIC_ID);
}

} // namespace games::slot::common::logic
