/*
 * Fills the logic factory with the common layer's logics and tells it which action ids lead to
 * which logic. Control runs from defineLogics through one step per role; a step reads its static
 * slot, registers it under the role's id with a lifetime, and routes actions to that id. Slots and
 * ids are shared by the whole process, so a value written by one creator is seen by the next until
 * the start values are put back.
 */
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonCheckFreePlayLogic.h"
#include "mvc/games/common/mvc/logic/CommonGameCreditsLogic.h"
#include "mvc/games/common/mvc/logic/CommonKeyboardLogic.h"
#include "mvc/games/common/mvc/logic/CommonPersistentLogic.h"
#include "mvc/games/common/mvc/logic/CommonPickBonusLogic.h"
#include "mvc/games/common/mvc/logic/CommonPopupShowLogic.h"
#include "mvc/games/common/mvc/logic/CommonRealPlayLogic.h"
#include "mvc/games/common/mvc/logic/CommonSoundLogic.h"
#include "mvc/games/common/mvc/logic/CommonStartupLogic.h"
#include "mvc/games/common/mvc/logic/components/CommonChatConfigurationLogic.h"
#include "mvc/games/common/mvc/logic/components/CommonComponentsLoaderLogic.h"
#include "mvc/games/common/mvc/logic/components/CommonFunctionBarLogic.h"
#include "mvc/games/common/mvc/logic/components/CommonLocalization1Logic.h"
#include "mvc/games/common/mvc/logic/options/ExternalOptionsLogic.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using online::mvc::client::interfaces::logic::LogicStates;

// Routes refer to the id and the slot holds the class behind it, so a level can swap the class
// without touching a route. Write slots from run-time code: a static initialiser in another source
// file has no fixed order against these definitions, and its value could be overwritten here.
std::string CommonLogicCreator::STARTUP_LOGIC_ID = "CommonLogicCreator.StartupLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::STARTUP_LOGIC =
    LogicClass::of<CommonStartupLogic>("CommonStartupLogic");
std::string CommonLogicCreator::CHECK_FREE_PLAY_ID = "CommonLogicCreator.CommonCheckFreePlayLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::CHECK_FREE_PLAY =
    LogicClass::of<CommonCheckFreePlayLogic>("CommonCheckFreePlayLogic");
std::string CommonLogicCreator::GAME_CONFIGURATION_LOGIC_ID = "CommonLogicCreator.GameConfigurationLogic";
// Starts empty, as do the betting, outcome and game state slots. A higher level has to write them
// before the matching define step runs.
CommonLogicCreator::LogicClassPtr CommonLogicCreator::GAME_CONFIGURATION_LOGIC;
std::string CommonLogicCreator::BETTING_LOGIC_ID = "CommonLogicCreator.BetLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::BETTING_LOGIC;
std::string CommonLogicCreator::OUTCOME_LOGIC_ID = "CommonLogicCreator.OutcomeLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::OUTCOME_LOGIC;
std::string CommonLogicCreator::GAME_STATE_LOGIC_ID = "CommonLogicCreator.CommonGameStateLogic";
// Empty although CommonGameStateLogic exists, since that class leaves the wager and
// additional-game hooks without effect for a subclass to fill.
CommonLogicCreator::LogicClassPtr CommonLogicCreator::GAME_STATE_LOGIC;
std::string CommonLogicCreator::SHOW_POPUP_LOGIC_ID = "CommonLogicCreator.CommonPopupShowLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::SHOW_POPUP_LOGIC =
    LogicClass::of<CommonPopupShowLogic>("CommonPopupShowLogic");
std::string CommonLogicCreator::GAME_CREDITS_LOGIC_ID = "CommonLogicCreator.GameCreditsLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::GAME_CREDITS_LOGIC =
    LogicClass::of<CommonGameCreditsLogic>("CommonGameCreditsLogic");
std::string CommonLogicCreator::COMPONENTS_LOADING_LOGIC_ID =
    "CommonLogicCreator.CommonComponentsLoaderLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::COMPONENTS_LOADING_LOGIC =
    LogicClass::of<components::CommonComponentsLoaderLogic>("CommonComponentsLoaderLogic");
std::string CommonLogicCreator::FUNCTION_BAR_LOGIC_ID = "CommonLogicCreator.CommonFunctionBarLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::FUNCTION_BAR_LOGIC =
    LogicClass::of<components::CommonFunctionBarLogic>("CommonFunctionBarLogic");
// Id texts need not match class names, as here and for the pick bonus logic below; code should use
// the constant and not build the text from the class name.
std::string CommonLogicCreator::LOCALIZATION1_LOGIC_ID = "CommonLogicCreator.CommonChatLocalizationLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::LOCALIZATION1_LOGIC =
    LogicClass::of<components::CommonLocalization1Logic>("CommonLocalization1Logic");
std::string CommonLogicCreator::CHAT_CONFIGURATION_LOGIC_ID =
    "CommonLogicCreator.CommonChatConfigurationLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::CHAT_CONFIGURATION_LOGIC =
    LogicClass::of<components::CommonChatConfigurationLogic>("CommonChatConfigurationLogic");
std::string CommonLogicCreator::PICKBONUS_DECISION_LOGIC_ID = "CommonLogicCreator.SlotCommonDecisionLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::PICKBONUS_DECISION_LOGIC =
    LogicClass::of<CommonPickBonusLogic>("CommonPickBonusLogic");
std::string CommonLogicCreator::PERSISTENT_DATA_LOGIC_ID = "CommonLogicCreator.CommonPersistentLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::PERSISTENT_DATA_LOGIC =
    LogicClass::of<CommonPersistentLogic>("CommonPersistentLogic");
std::string CommonLogicCreator::EXTERNAL_OPTIONS_LOGIC_ID = "CommonLogicCreator.ExternalOptionsLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::EXTERNAL_OPTIONS_LOGIC =
    LogicClass::of<options::ExternalOptionsLogic>("ExternalOptionsLogic");
std::string CommonLogicCreator::SOUND_LOGIC_ID = "CommonLogicCreator.SoundLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::SOUND_LOGIC_Class =
    LogicClass::of<CommonSoundLogic>("CommonSoundLogic");
std::string CommonLogicCreator::KEYBOARD_LOGIC_ID = "CommonLogicCreator.KeyboardLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::KEYBOARD_LOGIC_Class =
    LogicClass::of<CommonKeyboardLogic>("CommonKeyboardLogic");
std::string CommonLogicCreator::REAL_PLAY_LOGIC_ID = "CommonLogicCreator.RealPlayLogic";
CommonLogicCreator::LogicClassPtr CommonLogicCreator::REAL_PLAY_LOGIC_Class =
    LogicClass::of<CommonRealPlayLogic>("CommonRealPlayLogic");
// Keys for reading the round's values by injection. Each text has to equal a property name of
// CommonGameStateLogic, which readProperty looks up.
std::string CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID = "GameState";
std::string CommonLogicCreator::GAME_STATE_LOGIC_PRIMARY_WAGER_RESPONSE_PROPERY_ID = "PrimaryWagerResponse";
// The property is called CurrentMoney although the constant speaks of credits; a text changed to
// match the constant would name no property of CommonGameStateLogic.
std::string CommonLogicCreator::GAME_STATE_LOGIC_CURRENT_CREDITS_PROPERTY_ID = "CurrentMoney";
std::string CommonLogicCreator::GAME_STATE_LOGIC_CURRENT_STAKE_PROPERTY_ID = "CurrentStake";
// The start-value list below has to stay after these definitions, because statics in one source
// file are initialised in order and the list must see them filled. A new slot or id needs an entry
// there too, or it keeps what the last game wrote.
std::string CommonLogicCreator::GAME_STATE_LOGIC_PROCESSING_RESTORE_PROPERTY_ID = "ProcessingRestore";

namespace {
// Every class slot and id goes back to its start value at each game start, so that a slot that
// one game's levels wrote does not carry over into the next game.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    CommonLogicCreator::STARTUP_LOGIC_ID, CommonLogicCreator::STARTUP_LOGIC,
    CommonLogicCreator::CHECK_FREE_PLAY_ID, CommonLogicCreator::CHECK_FREE_PLAY,
    CommonLogicCreator::GAME_CONFIGURATION_LOGIC_ID, CommonLogicCreator::GAME_CONFIGURATION_LOGIC,
    CommonLogicCreator::BETTING_LOGIC_ID, CommonLogicCreator::BETTING_LOGIC,
    CommonLogicCreator::OUTCOME_LOGIC_ID, CommonLogicCreator::OUTCOME_LOGIC,
    CommonLogicCreator::GAME_STATE_LOGIC_ID, CommonLogicCreator::GAME_STATE_LOGIC,
    CommonLogicCreator::SHOW_POPUP_LOGIC_ID, CommonLogicCreator::SHOW_POPUP_LOGIC,
    CommonLogicCreator::GAME_CREDITS_LOGIC_ID, CommonLogicCreator::GAME_CREDITS_LOGIC,
    CommonLogicCreator::COMPONENTS_LOADING_LOGIC_ID, CommonLogicCreator::COMPONENTS_LOADING_LOGIC,
    CommonLogicCreator::FUNCTION_BAR_LOGIC_ID, CommonLogicCreator::FUNCTION_BAR_LOGIC,
    CommonLogicCreator::LOCALIZATION1_LOGIC_ID, CommonLogicCreator::LOCALIZATION1_LOGIC,
    CommonLogicCreator::CHAT_CONFIGURATION_LOGIC_ID, CommonLogicCreator::CHAT_CONFIGURATION_LOGIC,
    CommonLogicCreator::PICKBONUS_DECISION_LOGIC_ID, CommonLogicCreator::PICKBONUS_DECISION_LOGIC,
    CommonLogicCreator::PERSISTENT_DATA_LOGIC_ID, CommonLogicCreator::PERSISTENT_DATA_LOGIC,
    CommonLogicCreator::EXTERNAL_OPTIONS_LOGIC_ID, CommonLogicCreator::EXTERNAL_OPTIONS_LOGIC,
    CommonLogicCreator::SOUND_LOGIC_ID, CommonLogicCreator::SOUND_LOGIC_Class,
    CommonLogicCreator::KEYBOARD_LOGIC_ID, CommonLogicCreator::KEYBOARD_LOGIC_Class,
    CommonLogicCreator::REAL_PLAY_LOGIC_ID, CommonLogicCreator::REAL_PLAY_LOGIC_Class,
    CommonLogicCreator::GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID,
    CommonLogicCreator::GAME_STATE_LOGIC_PRIMARY_WAGER_RESPONSE_PROPERY_ID,
    CommonLogicCreator::GAME_STATE_LOGIC_CURRENT_CREDITS_PROPERTY_ID,
    CommonLogicCreator::GAME_STATE_LOGIC_CURRENT_STAKE_PROPERTY_ID,
    CommonLogicCreator::GAME_STATE_LOGIC_PROCESSING_RESTORE_PROPERTY_ID);
} // namespace

// The slot is read when its step runs, which is why slots are written beforehand. An empty one is
// handed to the factory unchecked.
void CommonLogicCreator::define(const std::string& logicId, const LogicClassPtr& logicClass,
                                std::int32_t state) {
    _logicFactory->defineLogic(logicId, logicClass, state);
}

// Links by id alone, without looking at the slot. One action may be routed to several ids:
// GAME_IDLE_ACTION goes to the game state, credits and real play logics.
void CommonLogicCreator::route(const std::string& actionId, const std::string& logicId) {
    _logicFactory->defineLogicAction(actionId, logicId);
}

void CommonLogicCreator::defineLogics() {
    // Has to come first. If a level wrote BETTING_LOGIC after defineBettingLogic had run, the
    // empty start value would already have been registered.
    defineGameSpecificLogic();
    defineStartupLogics();
    defineGameConfiguration();
    defineBettingLogic();
    defineOutcomeLogic();
    defineGameStateLogic();
    definePopupShowLogic();
    defineGameCreditsLogic();
    defineCommonComponentsLoaderLogic();
    defineCommonFunctionBarLogic();
    definePickBonusLogic();
    definePersistentDataLogic();
    defineExternalOptionsLogic();
    defineSoundLogic();
    defineKeyboardLogic();
    // Comes last, so for shared actions such as STARTUP_ACTION the real play route is added after
    // the others.
    defineRealPlayLogic();
}

void CommonLogicCreator::defineStartupLogics() {
    define(STARTUP_LOGIC_ID, STARTUP_LOGIC, LogicStates::STATELESS);
    define(CHECK_FREE_PLAY_ID, CHECK_FREE_PLAY, LogicStates::STATELESS);
    route(CommonActionsCreator::STARTUP_ACTION, STARTUP_LOGIC_ID);
    route(CommonActionsCreator::CHECK_FREE_PLAY_ACTION, CHECK_FREE_PLAY_ID);
    // The FreePlay flag is kept by the game state logic, so this action is routed there, ahead of
    // defineGameStateLogic, which registers that id four steps later. defineRealPlayLogic adds a
    // second receiver.
    route(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION, GAME_STATE_LOGIC_ID);
}

void CommonLogicCreator::defineGameConfiguration() {
    // With an empty slot nothing is defined under the id, yet the three routes below are still
    // added.
    define(GAME_CONFIGURATION_LOGIC_ID, GAME_CONFIGURATION_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION, GAME_CONFIGURATION_LOGIC_ID);
    route(CommonActionsCreator::GET_GAME_CONFIGURATION_RESPONSE_ACTION, GAME_CONFIGURATION_LOGIC_ID);
    // Also routed to the game state logic two steps further below, after defineBettingLogic and
    // defineOutcomeLogic, so both logics take part in a configuration change.
    route(CommonActionsCreator::SET_GAME_CONFIGURATION, GAME_CONFIGURATION_LOGIC_ID);
}

void CommonLogicCreator::defineBettingLogic() {
    // Being stateless, the betting logic cannot carry a wager from one action to the next in its
    // members; the accepted answer is kept by the game state logic.
    define(BETTING_LOGIC_ID, BETTING_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::PRIMARY_WAGER_ACTION, BETTING_LOGIC_ID);
    route(CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION, BETTING_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION, BETTING_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, BETTING_LOGIC_ID);
    // Not to be confused with PRIMARY_WAGER_RESPONSE_ACTION, a different id that goes to the game
    // state and pick bonus logics.
    route(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION, BETTING_LOGIC_ID);
    // The one route of this step that passes by the betting logic: a rejected wager goes straight
    // to the keeper of the round's state.
    route(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_WAGER_RESPONSE_RECEIVED_ACTION, BETTING_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_REJECTED_RESPONSE_RECEIVED_ACTION, BETTING_LOGIC_ID);
}

void CommonLogicCreator::defineOutcomeLogic() {
    define(OUTCOME_LOGIC_ID, OUTCOME_LOGIC, LogicStates::STATELESS);
    // Shared with the game state logic, whose route for the same action is added in the next step.
    route(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION, OUTCOME_LOGIC_ID);
    route(CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION, OUTCOME_LOGIC_ID);
    route(CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION, OUTCOME_LOGIC_ID);
    route(CommonActionsCreator::PICK_BONUS_END_ACTION, OUTCOME_LOGIC_ID);
}

void CommonLogicCreator::defineGameStateLogic() {
    // Stateful because the round's state, wager answer and meter values are members that must
    // outlive a single action. With a fresh instance for each action they would fall back to their
    // start values, such as 0 for CurrentStake.
    define(GAME_STATE_LOGIC_ID, GAME_STATE_LOGIC, LogicStates::STATEFULL);
    route(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::MAKE_BET_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::GAME_IDLE_ACTION, GAME_STATE_LOGIC_ID);
    // Both meter actions come here because this logic keeps the last money, stake and win figures,
    // which other logics read by injection.
    route(CommonActionsCreator::SET_METER_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::ANIMATE_METER_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::SET_GAME_CONFIGURATION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::ADDITIONAL_GAME_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::LOCALIZATION_LOADED_ACTION, GAME_STATE_LOGIC_ID);
    // ProcessingRestore has a public getter but no public setter, so code outside the class
    // hierarchy cannot set it directly; these two actions bring the start and end of a restore to
    // its owner.
    route(CommonActionsCreator::RESTORE_STARTED_ACTION, GAME_STATE_LOGIC_ID);
    route(CommonActionsCreator::RESTORE_FINISHED_ACTION, GAME_STATE_LOGIC_ID);
}

void CommonLogicCreator::definePopupShowLogic() {
    define(SHOW_POPUP_LOGIC_ID, SHOW_POPUP_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::SHOW_POPUP_ACTION, SHOW_POPUP_LOGIC_ID);
    route(CommonActionsCreator::HIDE_POPUP_ACTION, SHOW_POPUP_LOGIC_ID);
}

void CommonLogicCreator::defineGameCreditsLogic() {
    define(GAME_CREDITS_LOGIC_ID, GAME_CREDITS_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::GET_GAME_CREDITS_ACTION, GAME_CREDITS_LOGIC_ID);
    // The request and its completion are separate actions on a stateless logic, so whatever links
    // them cannot be left in its members.
    route(CommonActionsCreator::GET_CURRENT_CREDITS_COMPLETED, GAME_CREDITS_LOGIC_ID);
    // An answer that arrived during a round is fetched again once the game is idle.
    route(CommonActionsCreator::GAME_IDLE_ACTION, GAME_CREDITS_LOGIC_ID);
}

void CommonLogicCreator::defineCommonComponentsLoaderLogic() {
    define(COMPONENTS_LOADING_LOGIC_ID, COMPONENTS_LOADING_LOGIC, LogicStates::STATEFULL);
    route(CommonActionsCreator::LOAD_COMPONENT_ACTION, COMPONENTS_LOADING_LOGIC_ID);
}

void CommonLogicCreator::defineCommonFunctionBarLogic() {
    define(FUNCTION_BAR_LOGIC_ID, FUNCTION_BAR_LOGIC, LogicStates::STATEFULL);
    route(CommonActionsCreator::SHOW_ABOUT_GUI_ACTION, FUNCTION_BAR_LOGIC_ID);
    route(CommonActionsCreator::SHOW_OPTIONS_GUI_ACTION, FUNCTION_BAR_LOGIC_ID);
    route(CommonActionsCreator::SELF_EXCLUSION_ACTION, FUNCTION_BAR_LOGIC_ID);
    route(CommonActionsCreator::EXIT_THE_GAME_ACTION, FUNCTION_BAR_LOGIC_ID);
    route(CommonActionsCreator::SHOW_CASHIER, FUNCTION_BAR_LOGIC_ID);
    // The real play logic gets this action as well, so the action id alone does not tell either of
    // them whose popup was closed.
    route(CommonActionsCreator::POPUP_CLOSED_ACTION, FUNCTION_BAR_LOGIC_ID);
    route(CommonActionsCreator::SHOW_HELP_ACTION, FUNCTION_BAR_LOGIC_ID);
}

void CommonLogicCreator::definePickBonusLogic() {
    define(PICKBONUS_DECISION_LOGIC_ID, PICKBONUS_DECISION_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::PICK_BONUS_DECISION_ACTION, PICKBONUS_DECISION_LOGIC_ID);
    route(CommonActionsCreator::CHECK_DECISION_STATUS_RECEIVED_ACTION, PICKBONUS_DECISION_LOGIC_ID);
    route(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, PICKBONUS_DECISION_LOGIC_ID);
}

void CommonLogicCreator::definePersistentDataLogic() {
    // Reading takes two actions, GET and later RETRIEVED, and the stateless logic keeps nothing in
    // its members between them. PERSISTENT_DATA_UPDATE_ACTION is not routed here but to the sound
    // logic.
    define(PERSISTENT_DATA_LOGIC_ID, PERSISTENT_DATA_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::PERSISTENT_DATA_GET_ACTION, PERSISTENT_DATA_LOGIC_ID);
    route(CommonActionsCreator::PERSISTENT_DATA_SET_ACTION, PERSISTENT_DATA_LOGIC_ID);
    route(CommonActionsCreator::PERSISTENT_DATA_RETRIEVED_ACTION, PERSISTENT_DATA_LOGIC_ID);
}

void CommonLogicCreator::defineExternalOptionsLogic() {
    define(EXTERNAL_OPTIONS_LOGIC_ID, EXTERNAL_OPTIONS_LOGIC, LogicStates::STATELESS);
    route(CommonActionsCreator::TOOLBAR_OPTION_CHANGED_ACTION, EXTERNAL_OPTIONS_LOGIC_ID);
}

void CommonLogicCreator::defineSoundLogic() {
    define(SOUND_LOGIC_ID, SOUND_LOGIC_Class, LogicStates::STATEFULL);
    route(CommonActionsCreator::PERSISTENT_DATA_UPDATE_ACTION, SOUND_LOGIC_ID);
    route(CommonActionsCreator::MUTE_AMBIENCE_SOUND_ACTION, SOUND_LOGIC_ID);
    route(CommonActionsCreator::MUTE_GAME_PLAY_SOUNDS_ACTION, SOUND_LOGIC_ID);
}

void CommonLogicCreator::defineKeyboardLogic() {
    // Stateless, so a subclass's mapping list is built anew for each action; an entry added to a
    // live instance would be gone at the next key event.
    define(KEYBOARD_LOGIC_ID, KEYBOARD_LOGIC_Class, LogicStates::STATELESS);
    route(CommonActionsCreator::SET_KEYBOARD_LOCK_ACTION, KEYBOARD_LOGIC_ID);
    route(CommonActionsCreator::KEYBOARD_INPUT_ACTION, KEYBOARD_LOGIC_ID);
}

void CommonLogicCreator::defineRealPlayLogic() {
    // The four actions below have other receivers too, for example the startup logic for
    // STARTUP_ACTION and the function bar for POPUP_CLOSED_ACTION. Being stateful lets this logic
    // keep in its members what one of them brought until another arrives.
    define(REAL_PLAY_LOGIC_ID, REAL_PLAY_LOGIC_Class, LogicStates::STATEFULL);
    route(CommonActionsCreator::GAME_IDLE_ACTION, REAL_PLAY_LOGIC_ID);
    route(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION, REAL_PLAY_LOGIC_ID);
    route(CommonActionsCreator::POPUP_CLOSED_ACTION, REAL_PLAY_LOGIC_ID);
    route(CommonActionsCreator::STARTUP_ACTION, REAL_PLAY_LOGIC_ID);
}

// Not among the steps that defineLogics runs, and neither is the chat configuration below; a level
// that wants them calls them itself.
void CommonLogicCreator::defineCommonLocalization1Logic() {
    define(LOCALIZATION1_LOGIC_ID, LOCALIZATION1_LOGIC, LogicStates::STATEFULL);
    route(CommonActionsCreator::CONFIGURE_CHAT_LOCALIZATION_SERVICE, LOCALIZATION1_LOGIC_ID);
}

void CommonLogicCreator::defineCommonChatConfigurationLogic() {
    define(CHAT_CONFIGURATION_LOGIC_ID, CHAT_CONFIGURATION_LOGIC, LogicStates::STATEFULL);
    // The list holds pointers so that the id strings are not copied into it. A further chat action
    // needs just one more entry here.
    for (const auto* actionId :
         {&CommonActionsCreator::CONFIGURE_CHAT_GUI_SERVICE,
          &CommonActionsCreator::CHAT_LOCALIZATION_SERVICE_READY,
          &CommonActionsCreator::CHAT_SERVER_INFO_READY, &CommonActionsCreator::SHOW_CHAT_WINDOW,
          &CommonActionsCreator::HIDE_CHAT_WINDOW}) {
        route(*actionId, CHAT_CONFIGURATION_LOGIC_ID);
    }
}

} // namespace games::common::mvc::logic
