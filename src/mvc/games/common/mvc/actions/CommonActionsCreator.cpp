/*
 * Registers the common actions of a game with the actions factory, each under a text id and with
 * the type of model it carries. configureActions runs one step per subject, and the steps call
 * define, which passes id and model class on to _actionsFactory. Some actions also get data taken
 * from a property of a logic; in those steps the action is defined first and the data attached
 * afterwards. The ids and the configuration settings are static strings read while the steps run,
 * so a changed value counts only if it is written before configureActions.
 */
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "gui/client/interfaces/gui/event/ToolbarEvent.h"
#include "gui/client/interfaces/localization/event/LocalizationFileLoadedEvent2.h"
#include "gui/forms/about/AboutFormModel.h"
#include "mvc/games/common/mvc/models/CommonChatLoadingConfigModel.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageResponseModel.h"
#include "mvc/games/common/mvc/models/CommonProgressiveModel.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"
#include "session/client/interfaces/decision/event/DecisionStatusReceivedEvent.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"

namespace games::common::mvc::actions {

using online::mvc::client::interfaces::actions::ModelClass;

namespace {
// Ids of the logics that defineActionData names as the source of action data. They are bare text
// here, so the compiler does not notice when a logic goes by another id.
constexpr const char* GAME_STATE_LOGIC_ID = "CommonLogicCreator.CommonGameStateLogic";
constexpr const char* FUNCTION_BAR_LOGIC_ID = "CommonLogicCreator.CommonFunctionBarLogic";
// Used twice in one call, as the name of the data in the action and as the name of the property it
// is read from. The two roles are separate arguments, so if only the property is renamed, the call
// needs two different texts.
constexpr const char* SELF_EXCLUSION = "SelfExclusionButtonVisibility";
// Attached to three actions: the end of the game presentation, the win presentation and keyboard
// input. A change of this text reaches all three.
constexpr const char* GAME_STATE = "GameState";
constexpr const char* PRIMARY_WAGER_RESPONSE = "PrimaryWagerResponse";
} // namespace

// The ids are ordinary strings built during static initialization, so static initializers in other
// translation units must not count on them being ready. Sender and listener meet through the text
// alone, which makes the constants the right way to refer to an action.
std::string CommonActionsCreator::STARTUP_ACTION = "CommonMVCActions.StartupAction";
std::string CommonActionsCreator::CHECK_FREE_PLAY_ACTION = "CommonMVCActions.CheckFreePlayAction";
std::string CommonActionsCreator::FREE_PLAY_DETECTED_ACTION = "CommonMVCActions.FreePlayDetectedAction";
std::string CommonActionsCreator::LOAD_COMPONENT_ACTION = "CommonMVCActions.LoadComponentAction";
std::string CommonActionsCreator::COMPONENT_LOADED_ACTION = "CommonMVCActions.ComponentLoadedAction";
std::string CommonActionsCreator::ALL_COMPONENTS_LOADED_ACTION = "CommonMVCActions.AllComponentsLoadedAction";
std::string CommonActionsCreator::SHOW_ABOUT_GUI_ACTION = "CommonMVCActions.ShowAboutAction";
std::string CommonActionsCreator::SELF_EXCLUSION_ACTION = "CommonMVCActions.SelfExclusionAction";
std::string CommonActionsCreator::SHOW_OPTIONS_GUI_ACTION = "CommonMVCActions.ShowOptionsAction";
std::string CommonActionsCreator::EXIT_THE_GAME_ACTION = "CommonMVCActions.ExitTheGameAction";
std::string CommonActionsCreator::SHOW_CASHIER = "CommonMVCActions.ShowCashierAction";
std::string CommonActionsCreator::SHOW_HELP_ACTION = "CommonMVCActions.ShowHelpAction";
// The prefix is not uniform: this id starts with "CommonMVC." while its neighbours start with
// "CommonMVCActions.". An id put together from a prefix and a name would therefore miss some
// actions.
std::string CommonActionsCreator::FUNCTIONS_BAR_LOADED_ACTION = "CommonMVC.FunctionsBarLoadedAction";
// Ids ending in "_Response" do without the common prefix. Where the steps below give such an id a
// model class, it is an event type, while a similar id without the suffix may carry the bare
// model: PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION takes PrimaryWagerResponseReceivedEvent, and
// PRIMARY_WAGER_RESPONSE_ACTION takes PrimaryWagerResponseModel.
std::string CommonActionsCreator::LOCALIZATION_LOADED_ACTION = "Localization loaded_Response";
std::string CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION = "CommonMVCActions.GetGameConfiguration";
std::string CommonActionsCreator::GET_GAME_CONFIGURATION_RESPONSE_ACTION = "SetGameConfiguration_Response";
std::string CommonActionsCreator::CONFIGURATION_ERROR_ACTION = "CommonMVCActions.ConfigurationErrorAction";
// The id after this one repeats the text with "_Completed" added. They are two separate literals,
// so changing one leaves the other as it is.
std::string CommonActionsCreator::SET_GAME_CONFIGURATION = "CommonMVCActions.SetGameConfiguration";
std::string CommonActionsCreator::SET_GAME_CONFIGURATION_COMPLETED =
    "CommonMVCActions.SetGameConfiguration_Completed";
std::string CommonActionsCreator::GET_GAME_CREDITS_ACTION = "CommonMVCActions.GetGameCredits";
std::string CommonActionsCreator::GET_CURRENT_CREDITS_COMPLETED = "getCurrentCreditsCompleted_Response";
std::string CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION = "CommonMVCActions.NotEnoughCreditsAction";
std::string CommonActionsCreator::ENOUGH_MONEY_ACTION = "CommonMVCActions.EnoughCreditsAction";
std::string CommonActionsCreator::USE_CREDITS_ACTION = "CommonMVCActions.UseCreditsAction";
std::string CommonActionsCreator::USE_CURRENCY_ACTION = "CommonMVCActions.UseCurrencyAction";
std::string CommonActionsCreator::SET_DENOMINATION_ACTION = "CommonMVCActions.SetDenominationAction";
std::string CommonActionsCreator::SET_CURRENCY_ID_ACTION = "CommonMVCActions.SetCurrencyIDAction";
std::string CommonActionsCreator::MAKE_BET_ACTION = "CommonMVCActions.MakeBetAction";
std::string CommonActionsCreator::PRIMARY_WAGER_ACTION = "CommonMVCActions.PrimaryWagerAction";
std::string CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION =
    "CommonMVCActions.PrimaryWagerResponseAction";
std::string CommonActionsCreator::PRIMARY_WAGER_ENDED_ACTION = "CommonMVCActions.PimaryGameEndedAction";
std::string CommonActionsCreator::SET_AUTOPLAY_ACTION = "CommonMVCActions.SetAutoplay";
std::string CommonActionsCreator::PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION = "primaryWagerResponse_Response";
std::string CommonActionsCreator::PRIMARY_WAGER_RESPONSE_REJECTED_ACTION =
    "CommonMVCActions.PrimaryWagerResponseRejectedAction";
std::string CommonActionsCreator::SECONDARY_WAGER_RESPONSE_RECEIVED_ACTION =
    "secondaryWagerResponse_Response";
std::string CommonActionsCreator::SECONDARY_GAME_REJECTED_RESPONSE_RECEIVED_ACTION =
    "secondaryGameRejectedResponse_Response";
std::string CommonActionsCreator::DISABLE_INTERFACE_ACTION = "CommonMVCActions.DisableInterface";
std::string CommonActionsCreator::ENABLE_INTERFACE_ACTION = "CommonMVCActions.EnableInterface";
std::string CommonActionsCreator::SHOW_POPUP_ACTION = "CommonMVCActions.ShowPopup";
std::string CommonActionsCreator::POPUP_CLOSED_ACTION = "CommonMVCActions.PopupClosed";
std::string CommonActionsCreator::HIDE_POPUP_ACTION = "CommonMVCActions.HidePopup";
std::string CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION =
    "CommonMVCActions.PrimaryGamePresentationEndedAction";
std::string CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION = "CommonMVCActions.SecondaryGameChoiceAction";
std::string CommonActionsCreator::SECONDARY_GAME_WAGER_ACTION = "CommonMVCActions.SecondaryGameWagerAction";
std::string CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION =
    "CommonMVCActions.SecondaryGameWagerResponseAction";
std::string CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION =
    "CommonMVCActions.SecondaryGameRejectedAction";
std::string CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION = "CommonMVCActions.SecondaryGameEndedAction";
std::string CommonActionsCreator::GAME_IDLE_ACTION = "CommonMVCActions.GameIdleAction";
std::string CommonActionsCreator::ADDITIONAL_GAME_ACTION = "CommonMVCActions.AdditionalGameAction";
std::string CommonActionsCreator::WIN_PRESENTATION_ACTION = "CommonMVCActions.WinPresentationAction";
std::string CommonActionsCreator::WIN_PRESENTATION_ENDED_ACTION =
    "CommonMVCActions.WinPresentationEndedAction";
std::string CommonActionsCreator::SET_METER_ACTION = "CommonMVCActions.SetMeter";
std::string CommonActionsCreator::ANIMATE_METER_ACTION = "CommonMVCActions.AnimateMeter";
std::string CommonActionsCreator::INCREMENT_METER_ACTION = "CommonMVC.IncrementCreditMeterAction";
std::string CommonActionsCreator::TOGGLE_METER_ACTION = "CommonMVC.ToggleMeterAction";
std::string CommonActionsCreator::METER_ANIMATION_FINISHED_ACTION = "CommonMVC.MeterAnimationFinishedAction";
std::string CommonActionsCreator::SHOW_GAME_INFO_ACTION = "CommonMVCActions.ShowGameInfo";
std::string CommonActionsCreator::HIDE_GAME_INFO_ACTION = "CommonMVCActions.HideGameInfo";
std::string CommonActionsCreator::UPDATE_INFO_BUTTON_ACTION = "CommonMVCActions.UpdateInfoButtonAction";
std::string CommonActionsCreator::CHECK_DECISION_STATUS_RECEIVED_ACTION = "decisionStatusResponse_Response";
std::string CommonActionsCreator::PROGRESSIVE_METER_UPDATE_ACTION = "CommonMVC.ProgressiveMeterUpdateAction";
std::string CommonActionsCreator::PROGRESSIVE_HIT_ACTION = "CommonMVC.ProgressiveHitAction";
std::string CommonActionsCreator::PROGRESSIVE_HIT_ANIMATION_ENDED_ACTION =
    "CommonMVC.ProgressiveHitAnimationEndedAction";
std::string CommonActionsCreator::PICK_BONUS_START_ACTION = "CommonMVC.PickBonusStartAction";
std::string CommonActionsCreator::PICK_BONUS_DECISION_ACTION = "CommonMVC.PickBonusDecisionAction";
std::string CommonActionsCreator::PICK_BONUS_DECISION_RESPONSE_ACTION =
    "CommonMVC.PickBonusDecisionResponseAction";
std::string CommonActionsCreator::PICK_BONUS_END_ACTION = "CommonMVC.PickBonusEndAction";
std::string CommonActionsCreator::DISCONNECT_ACTION = "CommonMVC.DisconnectAction";
std::string CommonActionsCreator::PERSISTENT_DATA_GET_ACTION = "CommonMVCActions.PersistentDataGetAction";
std::string CommonActionsCreator::PERSISTENT_DATA_SET_ACTION = "CommonMVCActions.PersistentDataSetAction";
std::string CommonActionsCreator::PERSISTENT_DATA_RETRIEVED_ACTION = "readStorageItemsCompleted_Response";
std::string CommonActionsCreator::PERSISTENT_DATA_UPDATE_ACTION =
    "CommonMVCActions.PersistentDataUpdateAction";
std::string CommonActionsCreator::RESTORE_STARTED_ACTION = "CommonMVCActions.RestoreStartedAction";
std::string CommonActionsCreator::RESTORE_FINISHED_ACTION = "RestoreMessagesHandled_Response";
std::string CommonActionsCreator::RESTORE_DONE_ACTION = "RestoreDone_Response";
std::string CommonActionsCreator::TOOLBAR_OPTION_CHANGED_ACTION = "Toolbar option has been changed_Response";
std::string CommonActionsCreator::CONFIGURE_CHAT_LOCALIZATION_SERVICE =
    "CommonMVCActions.ConfigureChatLocalizationService";
std::string CommonActionsCreator::CONFIGURE_CHAT_GUI_SERVICE = "CommonMVCActions.ConfigureChatGuiService";
std::string CommonActionsCreator::CHAT_LOCALIZATION_SERVICE_READY =
    "CommonMVCActions.ChatLocalizationServiceReady";
std::string CommonActionsCreator::CHAT_GUI_SERVICE_READY = "CommonMVCActions.ChatGUIServiceReady";
std::string CommonActionsCreator::CHAT_SERVER_INFO_READY = "CommonMVCActions.ChatServerInfoReady";
std::string CommonActionsCreator::SHOW_CHAT_WINDOW = "CommonMVCActions.ShowChatWindow";
std::string CommonActionsCreator::HIDE_CHAT_WINDOW = "CommonMVCActions.HideChatWindow";
std::string CommonActionsCreator::CONFIGURE_CONTENT_INFO = "CommonMVCActions.ConfigureContentInfo";
std::string CommonActionsCreator::MUTE_AMBIENCE_SOUND_ACTION = "CommonMVCActions.MuteAmbienceSoundAction";
std::string CommonActionsCreator::MUTE_GAME_PLAY_SOUNDS_ACTION = "CommonMVCActions.MuteGamePlaySoundsAction";
std::string CommonActionsCreator::SET_KEYBOARD_LOCK_ACTION = "CommonMVCActions.SetKeyboardLockAction";
std::string CommonActionsCreator::KEYBOARD_INPUT_ACTION = "CommonMVCActions.KeyboardInputAction";
std::string CommonActionsCreator::SHOW_BONUS_MESSAGE_ACTION = "CommonMVC.ShowBonusMessageAction";
std::string CommonActionsCreator::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION =
    "primaryGameEndedResponse_Response";
// These four texts name kinds of game, not actions, and no step below passes them to define.
std::string CommonActionsCreator::PRIMARY_GAME_TYPE = "CommonMVCGameType.PrimaryGame";
std::string CommonActionsCreator::FREE_GAME_TYPE = "CommonMVCGameType.FreeGame";
std::string CommonActionsCreator::BONUS_GAME_TYPE = "CommonMVCGameType.BonusGame";
std::string CommonActionsCreator::SECONDARY_GAME_TYPE = "CommonMVCGameType.SecondaryGame";
// Names the configuration data within its action. Unlike the two settings that follow, it has a
// start value, so a game that sets only source and property still gets a usable name.
std::string CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_ID = "CommonMVCActions.ConfigModel";
// Both settings start empty, which means that the configuration request gets no extra data. They
// are optional rather than "" so that "not set" stays distinct from an empty text.
std::optional<std::string> CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE;
std::optional<std::string> CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY;

namespace {
// The injection settings that a higher level writes before configureActions go back to their
// start values at each game start.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_ID,
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE,
    CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY);
} // namespace

// The single way from the steps to defineAction. A null modelClass registers an action without a
// model type, a pure signal. The pointer is taken by value and moved on, so nothing of it is kept
// here. _actionsFactory must be set before the first call.
void CommonActionsCreator::define(const std::string& id,
                                  online::mvc::client::interfaces::actions::ModelClassPtr modelClass) {
    _actionsFactory->defineAction(id, std::move(modelClass));
}

// The steps pass nothing to each other; what they share is the factory and the static settings. A
// new group of actions needs its call here, since a step that is not called leaves its ids
// unregistered.
void CommonActionsCreator::configureActions() {
    configureStartupActions();
    configureComponentsActions();
    configureFunctionBarActions();
    configureLocalizationActions();
    configureGetGameConfigAction();
    configureSetGameConfigAction();
    configureGetGameCreditsAction();
    configureBetActions();
    configureInterfaceActions();
    configurePopupActions();
    configureGameCycleActions();
    defineWinPresentationActions();
    configureMeterActions();
    configureGameInfoActions();
    defineCheckDecisionActions();
    configureProgressiveActions();
    configurePickBonusActions();
    configureTransportActions();
    configurePersistentDataActions();
    configureRestoreActions();
    configureToolbarActions();
    configureChatServiceActions();
    configureConentInfoActions();
    configureSoundsActions();
    configureKeyboardActions();
    configureBonusActions();
}

void CommonActionsCreator::configureStartupActions() {
    define(STARTUP_ACTION, nullptr);
    define(CHECK_FREE_PLAY_ACTION, nullptr);
    // Of the three startup actions only this one brings a value, so a listener to the other two
    // has to get anything it needs from elsewhere.
    define(FREE_PLAY_DETECTED_ACTION, ModelClass::text());
}

void CommonActionsCreator::configureComponentsActions() {
    define(LOAD_COMPONENT_ACTION, ModelClass::list());
    define(COMPONENT_LOADED_ACTION, ModelClass::interactiveDisplayObject());
    // Carries no model, so a listener that wants the loaded objects has to collect them from
    // COMPONENT_LOADED_ACTION, which brings one display object at a time.
    define(ALL_COMPONENTS_LOADED_ACTION, nullptr);
}

void CommonActionsCreator::configureFunctionBarActions() {
    // The type and its name are given separately, here and in the other uses of ModelClass::of.
    // The compiler checks the type but not the text, so renaming a model class means changing
    // both.
    define(SHOW_ABOUT_GUI_ACTION, ModelClass::of<forms::about::AboutFormModel>("AboutFormModel"));
    define(SELF_EXCLUSION_ACTION, nullptr);
    define(SHOW_OPTIONS_GUI_ACTION, ModelClass::list());
    define(EXIT_THE_GAME_ACTION, nullptr);
    define(SHOW_CASHIER, nullptr);
    define(SHOW_HELP_ACTION, ModelClass::list());
    define(FUNCTIONS_BAR_LOADED_ACTION, ModelClass::interactiveDisplayObject());
    // The arguments are the action, the name of the data, the source and the property of that
    // source. The loaded action thus brings SelfExclusionButtonVisibility from the function bar
    // logic in addition to its display object.
    _actionsFactory->defineActionData(FUNCTIONS_BAR_LOADED_ACTION, SELF_EXCLUSION, FUNCTION_BAR_LOGIC_ID,
                                      SELF_EXCLUSION);
}

void CommonActionsCreator::configureLocalizationActions() {
    // The leading :: starts the lookup at the global namespace. Without it, a namespace called
    // client nested in one of the enclosing namespaces would be found first.
    define(LOCALIZATION_LOADED_ACTION,
           ModelClass::of<::client::interfaces::localization::event::LocalizationFileLoadedEvent2>(
               "LocalizationFileLoadedEvent2"));
}

void CommonActionsCreator::configureGetGameConfigAction() {
    define(GET_GAME_CONFIGURATION_ACTION, ModelClass::text());
    // Both optionals must hold a value before they are dereferenced below. With only the source
    // set, the action is still defined and carries its text, but no data is attached; with both
    // set, the data appears under GET_GAME_CONFIGURATION_CONFIG_MODEL_ID. The test is made once
    // per run, so setting them afterwards has no effect on the actions already configured.
    if (GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE && GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY) {
        _actionsFactory->defineActionData(
            GET_GAME_CONFIGURATION_ACTION, GET_GAME_CONFIGURATION_CONFIG_MODEL_ID,
            *GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE, *GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY);
    }
    // Defined whether or not the data above was attached, so the error and response actions do not
    // depend on the settings.
    define(CONFIGURATION_ERROR_ACTION, ModelClass::text());
    define(GET_GAME_CONFIGURATION_RESPONSE_ACTION,
           ModelClass::of<::client::interfaces::general::event::SetGameConfigurationReceivedEvent>(
               "SetGameConfigurationReceivedEvent"));
}

void CommonActionsCreator::configureSetGameConfigAction() {
    // anyObject names no concrete class, so a handler has to find out itself what it was given.
    // The completed action carries nothing, not even the configuration that was set.
    define(SET_GAME_CONFIGURATION, ModelClass::anyObject());
    define(SET_GAME_CONFIGURATION_COMPLETED, nullptr);
}

void CommonActionsCreator::configureGetGameCreditsAction() {
    define(GET_GAME_CREDITS_ACTION, nullptr);
    define(GET_CURRENT_CREDITS_COMPLETED,
           ModelClass::of<::client::interfaces::money::event::GetCurrentCreditsCompletedEvent>(
               "GetCurrentCreditsCompletedEvent"));
    // Neither outcome of the credit check carries an amount. A handler that wants to show or
    // compare the balance has to take it from another source, such as
    // GetCurrentCreditsCompletedEvent.
    define(NOT_ENOUGH_MONEY_ACTION, nullptr);
    define(ENOUGH_MONEY_ACTION, nullptr);
    define(USE_CREDITS_ACTION, nullptr);
    define(USE_CURRENCY_ACTION, nullptr);
    // The denomination travels as a number but the currency id as text, so the two actions cannot
    // share a handler that expects one model type.
    define(SET_DENOMINATION_ACTION, ModelClass::number());
    define(SET_CURRENCY_ID_ACTION, ModelClass::text());
}

void CommonActionsCreator::configureBetActions() {
    define(MAKE_BET_ACTION, ModelClass::number());
    // The wager is a list, while MAKE_BET_ACTION above carries a single number; code that forwards
    // one as the other must convert it.
    define(PRIMARY_WAGER_ACTION, ModelClass::list());
    define(PRIMARY_WAGER_RESPONSE_ACTION,
           ModelClass::of<::client::interfaces::game::model::PrimaryWagerResponseModel>(
               "PrimaryWagerResponseModel"));
    define(PRIMARY_WAGER_ENDED_ACTION, ModelClass::text());
    define(SET_AUTOPLAY_ACTION, ModelClass::flag());
    define(PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION,
           ModelClass::of<::client::interfaces::game::event::PrimaryWagerResponseReceivedEvent>(
               "PrimaryWagerResponseReceivedEvent"));
    // Same model type as PRIMARY_WAGER_RESPONSE_ACTION. A handler that serves both must look at
    // the action id, because the type does not tell an accepted wager from a rejected one.
    define(PRIMARY_WAGER_RESPONSE_REJECTED_ACTION,
           ModelClass::of<::client::interfaces::game::model::PrimaryWagerResponseModel>(
               "PrimaryWagerResponseModel"));
    define(SECONDARY_WAGER_RESPONSE_RECEIVED_ACTION,
           ModelClass::of<::client::interfaces::game::event::SecondaryWagerResponseReceivedEvent>(
               "SecondaryWagerResponseReceivedEvent"));
    // Carries the whole event. SECONDARY_GAME_REJECTED_ACTION, defined with the game cycle
    // actions, carries only a text.
    define(SECONDARY_GAME_REJECTED_RESPONSE_RECEIVED_ACTION,
           ModelClass::of<::client::interfaces::game::event::SecondaryGameRejectedResponseEvent>(
               "SecondaryGameRejectedResponseEvent"));
}

void CommonActionsCreator::configureInterfaceActions() {
    // Neither of the pair names who asked for it, so a handler cannot match an enable to a
    // particular disable by its model.
    define(DISABLE_INTERFACE_ACTION, nullptr);
    define(ENABLE_INTERFACE_ACTION, nullptr);
}

void CommonActionsCreator::configurePopupActions() {
    define(SHOW_POPUP_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonPopupMessageModel>("CommonPopupMessageModel"));
    // Showing and closing use two different models: the request describes the popup and the closed
    // action brings the response. HIDE_POPUP_ACTION has no model, so it cannot say which popup is
    // meant.
    define(POPUP_CLOSED_ACTION, ModelClass::of<::games::common::mvc::models::CommonPopupMessageResponseModel>(
                                    "CommonPopupMessageResponseModel"));
    define(HIDE_POPUP_ACTION, nullptr);
}

void CommonActionsCreator::configureGameCycleActions() {
    define(GAME_PRESENTATION_ENDED_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonGamePresentationEndedModel>(
               "CommonGamePresentationEndedModel"));
    // The action gets two pieces of data beside its own model, both from the game state logic: the
    // game state here and the primary wager response in the next call. A handler can use them
    // without knowing that logic.
    _actionsFactory->defineActionData(GAME_PRESENTATION_ENDED_ACTION, GAME_STATE, GAME_STATE_LOGIC_ID,
                                      GAME_STATE);
    _actionsFactory->defineActionData(GAME_PRESENTATION_ENDED_ACTION, PRIMARY_WAGER_RESPONSE,
                                      GAME_STATE_LOGIC_ID, PRIMARY_WAGER_RESPONSE);
    define(SECONDARY_GAME_CHOICE_ACTION,
           ModelClass::of<::client::interfaces::game::model::SecondaryGameChoiceModel>(
               "SecondaryGameChoiceModel"));
    define(SECONDARY_GAME_WAGER_ACTION,
           ModelClass::of<::client::interfaces::game::model::SecondaryWagerModel>("SecondaryWagerModel"));
    define(SECONDARY_GAME_WAGER_RESPONSE_ACTION,
           ModelClass::of<::client::interfaces::game::model::SecondaryWagerResponseModel>(
               "SecondaryWagerResponseModel"));
    // A plain text, although the other steps of the secondary game up to here use models of their
    // own.
    define(SECONDARY_GAME_REJECTED_ACTION, ModelClass::text());
    define(SECONDARY_GAME_ENDED_ACTION, nullptr);
    define(GAME_IDLE_ACTION, nullptr);
    // The model is the one of an ended primary game, whatever the action's name suggests; a
    // handler that expects a special model for the additional game would fail on it.
    define(ADDITIONAL_GAME_ACTION,
           ModelClass::of<::client::interfaces::game::model::PrimaryGameEndedResponseModel>(
               "PrimaryGameEndedResponseModel"));
}

void CommonActionsCreator::defineWinPresentationActions() {
    define(WIN_PRESENTATION_ACTION, ModelClass::anyObject());
    define(WIN_PRESENTATION_ENDED_ACTION, ModelClass::text());
    // Only the start of the win presentation gets the game state. A handler of the ended action
    // has just its text and must remember the state if it needs it.
    _actionsFactory->defineActionData(WIN_PRESENTATION_ACTION, GAME_STATE, GAME_STATE_LOGIC_ID, GAME_STATE);
}

void CommonActionsCreator::configureMeterActions() {
    // Setting, animating and incrementing share CommonMeterModel, so the same model can be sent
    // under any of the three ids, and the id alone decides what is done with it.
    define(SET_METER_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonMeterModel>("CommonMeterModel"));
    define(ANIMATE_METER_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonMeterModel>("CommonMeterModel"));
    define(INCREMENT_METER_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonMeterModel>("CommonMeterModel"));
    define(TOGGLE_METER_ACTION, nullptr);
    // The end of an animation is reported with a text and not with the CommonMeterModel that
    // started it, so a listener cannot read the meter's values from this action.
    define(METER_ANIMATION_FINISHED_ACTION, ModelClass::text());
}

void CommonActionsCreator::configureGameInfoActions() {
    define(SHOW_GAME_INFO_ACTION, ModelClass::text());
    define(HIDE_GAME_INFO_ACTION, nullptr);
    // Takes a list, while showing the game info takes one text and hiding it takes nothing.
    define(UPDATE_INFO_BUTTON_ACTION, ModelClass::list());
}

void CommonActionsCreator::defineCheckDecisionActions() {
    // The event type is the one DecisionServices raises for a DecisionStatus command. Its
    // decisionStatusModel is null when the command could not be read, and its request is null when
    // no CheckDecision record came with the answer, so a handler must test both.
    define(CHECK_DECISION_STATUS_RECEIVED_ACTION,
           ModelClass::of<::client::interfaces::decision::event::DecisionStatusReceivedEvent>(
               "DecisionStatusReceivedEvent"));
}

void CommonActionsCreator::configureProgressiveActions() {
    define(PROGRESSIVE_METER_UPDATE_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonProgressiveModel>("CommonProgressiveModel"));
    // The update and the hit share one model type, which means that only the action id separates a
    // new meter value from a win.
    define(PROGRESSIVE_HIT_ACTION,
           ModelClass::of<::games::common::mvc::models::CommonProgressiveModel>("CommonProgressiveModel"));
    define(PROGRESSIVE_HIT_ANIMATION_ENDED_ACTION, ModelClass::text());
}

void CommonActionsCreator::configurePickBonusActions() {
    define(PICK_BONUS_START_ACTION, ModelClass::of<models::CommonPickBonusModel>("CommonPickBonusModel"));
    // The same model type that CheckDecisionMsg sends, with the game id and the list of decisions.
    // A null entry in that list would make the message constructor throw, so the list should be
    // complete when the action is raised.
    define(PICK_BONUS_DECISION_ACTION,
           ModelClass::of<::client::interfaces::decision::model::CheckDecisionModel>("CheckDecisionModel"));
    // The response goes back to the model of the start action, not to the decision status type of
    // the service, so whoever raises it has to translate.
    define(PICK_BONUS_DECISION_RESPONSE_ACTION,
           ModelClass::of<models::CommonPickBonusModel>("CommonPickBonusModel"));
    define(PICK_BONUS_END_ACTION, ModelClass::text());
}

void CommonActionsCreator::configureTransportActions() {
    // No reason for the disconnect is carried.
    define(DISCONNECT_ACTION, nullptr);
}

void CommonActionsCreator::configurePersistentDataActions() {
    define(PERSISTENT_DATA_GET_ACTION, ModelClass::text());
    // Reading asks with a text, writing passes an arbitrary object, and the stored items come back
    // later in an event under a third id. A caller of the get action must therefore listen for
    // PERSISTENT_DATA_RETRIEVED_ACTION to obtain the result.
    define(PERSISTENT_DATA_SET_ACTION, ModelClass::anyObject());
    define(PERSISTENT_DATA_RETRIEVED_ACTION,
           ModelClass::of<::client::interfaces::storage::event::ReadStorageItemsCompletedEvent>(
               "ReadStorageItemsCompletedEvent"));
    define(PERSISTENT_DATA_UPDATE_ACTION, ModelClass::flag());
}

void CommonActionsCreator::configureRestoreActions() {
    // Only the start of the restore brings a number. The finished and done actions are bare
    // signals, so a listener that needs the number at the end must keep it from here.
    define(RESTORE_STARTED_ACTION, ModelClass::int32());
    define(RESTORE_FINISHED_ACTION, nullptr);
    define(RESTORE_DONE_ACTION, nullptr);
}

void CommonActionsCreator::configureToolbarActions() {
    // Under an id whose text contains spaces, "Toolbar option has been changed_Response"; it has
    // to be matched letter for letter.
    define(TOOLBAR_OPTION_CHANGED_ACTION,
           ModelClass::of<::client::interfaces::gui::event::ToolbarEvent>("ToolbarEvent"));
}

void CommonActionsCreator::configureChatServiceActions() {
    // The localization and the GUI service are configured by separate actions with the same model
    // type, and each has its own ready signal. The signals carry nothing, so a listener that waits
    // for both has to keep track of which has arrived.
    define(CONFIGURE_CHAT_LOCALIZATION_SERVICE,
           ModelClass::of<models::CommonChatLoadingConfigModel>("CommonChatLoadingConfigModel"));
    define(CONFIGURE_CHAT_GUI_SERVICE,
           ModelClass::of<models::CommonChatLoadingConfigModel>("CommonChatLoadingConfigModel"));
    define(CHAT_LOCALIZATION_SERVICE_READY, nullptr);
    define(CHAT_GUI_SERVICE_READY, nullptr);
    define(CHAT_SERVER_INFO_READY, nullptr);
    define(SHOW_CHAT_WINDOW, nullptr);
    define(HIDE_CHAT_WINDOW, nullptr);
}

void CommonActionsCreator::configureConentInfoActions() {
    // As with other anyObject actions, the receiver decides which types it accepts.
    define(CONFIGURE_CONTENT_INFO, ModelClass::anyObject());
}

void CommonActionsCreator::configureSoundsActions() {
    // A flag lets one id carry both settings, where enabling and disabling the interface needs two
    // ids. Ambience and game play sounds have separate actions, so silencing both takes two of
    // them.
    define(MUTE_AMBIENCE_SOUND_ACTION, ModelClass::flag());
    define(MUTE_GAME_PLAY_SOUNDS_ACTION, ModelClass::flag());
}

void CommonActionsCreator::configureKeyboardActions() {
    define(SET_KEYBOARD_LOCK_ACTION, ModelClass::flag());
    define(KEYBOARD_INPUT_ACTION, ModelClass::keyEvent());
    // The game state comes with every key event, so a handler can judge a key by the state without
    // asking the game state logic itself. The keyboard lock is a separate action and gets no such
    // data.
    _actionsFactory->defineActionData(KEYBOARD_INPUT_ACTION, GAME_STATE, GAME_STATE_LOGIC_ID, GAME_STATE);
}

void CommonActionsCreator::configureBonusActions() {
    // The message travels as text, so no bonus model is needed to show it.
    define(SHOW_BONUS_MESSAGE_ACTION, ModelClass::text());
}

} // namespace games::common::mvc::actions
