/*
 * Gives logics, views and content a shared set of string ids for the actions they raise and
 * handle, and registers those ids with the model classes they carry. A creator is built around an
 * actions factory, then configureActions calls the protected groups, which higher levels can
 * override. The ids are static, so code such as MvcContent raises and compares them without
 * holding a creator. Whoever changes an id or an injection setting must do so before
 * configureActions runs, or definitions and users no longer agree.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/actions/ActionsCreator.h"

#include <optional>
#include <string>

namespace games::common::mvc::actions {

// The action vocabulary of the common game layer: every common action id with the model class
// the action registry checks. Ids and injection settings are process-wide and writable.
class CommonActionsCreator : public online::mvc::client::interfaces::actions::ActionsCreator {
public:
    // Only hands the factory to the base class; nothing is registered until configureActions is
    // called.
    explicit CommonActionsCreator(
        std::shared_ptr<online::mvc::client::interfaces::actions::IActionsFactory> actionsFactory)
        : ActionsCreator(std::move(actionsFactory)) {}

    // Runs the define groups in their fixed order.
    virtual void configureActions();

    // These statics are constructed before main in an order that C++ leaves open between source
    // files, so another static's initializer must not read them. MvcContent raises this one with
    // no model once all components are loaded.
    static std::string STARTUP_ACTION;
    static std::string CHECK_FREE_PLAY_ACTION;
    static std::string FREE_PLAY_DETECTED_ACTION;
    // MvcContent passes the list of components as the model, even when that list is empty.
    static std::string LOAD_COMPONENT_ACTION;
    static std::string COMPONENT_LOADED_ACTION;
    // In MvcContent this leads to allComponentsLoaded and then to STARTUP_ACTION. MvcContent
    // raises it itself when there is nothing to load.
    static std::string ALL_COMPONENTS_LOADED_ACTION;
    static std::string SHOW_ABOUT_GUI_ACTION;
    static std::string SELF_EXCLUSION_ACTION;
    static std::string SHOW_OPTIONS_GUI_ACTION;
    static std::string EXIT_THE_GAME_ACTION;
    static std::string SHOW_CASHIER;
    static std::string SHOW_HELP_ACTION;
    static std::string FUNCTIONS_BAR_LOADED_ACTION;
    // MvcContent lowers its count of outstanding text files on each invocation, so it has to be
    // raised once per file; an extra one would distort the count.
    static std::string LOCALIZATION_LOADED_ACTION;
    static std::string GET_GAME_CONFIGURATION_ACTION;
    // MvcContent expects a SetGameConfigurationReceivedEvent as the model. A null model, another
    // type or an event without a configuration is reported as a configuration error.
    static std::string GET_GAME_CONFIGURATION_RESPONSE_ACTION;
    // A level that cannot turn the configuration answer into a game says so with the reason
    // (text); the content reports the game unconfigured to the host.
    static std::string CONFIGURATION_ERROR_ACTION;
    static std::string SET_GAME_CONFIGURATION;
    // Makes MvcContent tell the host that the game is configured. Raise it only when the
    // configuration has really been applied, because later action errors are no longer reported as
    // start-up failures.
    static std::string SET_GAME_CONFIGURATION_COMPLETED;
    static std::string GET_GAME_CREDITS_ACTION;
    static std::string GET_CURRENT_CREDITS_COMPLETED;
    static std::string NOT_ENOUGH_MONEY_ACTION;
    static std::string ENOUGH_MONEY_ACTION;
    static std::string USE_CREDITS_ACTION;
    static std::string USE_CURRENCY_ACTION;
    static std::string SET_DENOMINATION_ACTION;
    static std::string SET_CURRENCY_ID_ACTION;
    static std::string MAKE_BET_ACTION;
    static std::string PRIMARY_WAGER_ACTION;
    static std::string PRIMARY_WAGER_RESPONSE_ACTION;
    static std::string PRIMARY_WAGER_ENDED_ACTION;
    static std::string SET_AUTOPLAY_ACTION;
    static std::string PRIMARY_WAGER_RESPONSE_RECEIVED_ACTION;
    static std::string PRIMARY_WAGER_RESPONSE_REJECTED_ACTION;
    static std::string SECONDARY_WAGER_RESPONSE_RECEIVED_ACTION;
    static std::string SECONDARY_GAME_REJECTED_RESPONSE_RECEIVED_ACTION;
    static std::string DISABLE_INTERFACE_ACTION;
    static std::string ENABLE_INTERFACE_ACTION;
    static std::string SHOW_POPUP_ACTION;
    static std::string POPUP_CLOSED_ACTION;
    static std::string HIDE_POPUP_ACTION;
    static std::string GAME_PRESENTATION_ENDED_ACTION;
    static std::string SECONDARY_GAME_CHOICE_ACTION;
    static std::string SECONDARY_GAME_WAGER_ACTION;
    static std::string SECONDARY_GAME_WAGER_RESPONSE_ACTION;
    static std::string SECONDARY_GAME_REJECTED_ACTION;
    static std::string SECONDARY_GAME_ENDED_ACTION;
    static std::string GAME_IDLE_ACTION;
    static std::string ADDITIONAL_GAME_ACTION;
    static std::string WIN_PRESENTATION_ACTION;
    static std::string WIN_PRESENTATION_ENDED_ACTION;
    // MvcContent also copies the meter's value to the host for the meter types it knows.
    static std::string SET_METER_ACTION;
    static std::string ANIMATE_METER_ACTION;
    static std::string INCREMENT_METER_ACTION;
    static std::string TOGGLE_METER_ACTION;
    static std::string METER_ANIMATION_FINISHED_ACTION;
    static std::string SHOW_GAME_INFO_ACTION;
    static std::string HIDE_GAME_INFO_ACTION;
    static std::string UPDATE_INFO_BUTTON_ACTION;
    static std::string CHECK_DECISION_STATUS_RECEIVED_ACTION;
    static std::string PROGRESSIVE_METER_UPDATE_ACTION;
    static std::string PROGRESSIVE_HIT_ACTION;
    static std::string PROGRESSIVE_HIT_ANIMATION_ENDED_ACTION;
    static std::string PICK_BONUS_START_ACTION;
    static std::string PICK_BONUS_DECISION_ACTION;
    static std::string PICK_BONUS_DECISION_RESPONSE_ACTION;
    static std::string PICK_BONUS_END_ACTION;
    // Raised without a model, so handlers must not expect one.
    static std::string DISCONNECT_ACTION;
    static std::string PERSISTENT_DATA_GET_ACTION;
    static std::string PERSISTENT_DATA_SET_ACTION;
    static std::string PERSISTENT_DATA_RETRIEVED_ACTION;
    static std::string PERSISTENT_DATA_UPDATE_ACTION;
    static std::string RESTORE_STARTED_ACTION;
    static std::string RESTORE_FINISHED_ACTION;
    static std::string RESTORE_DONE_ACTION;
    // The model is the toolbar event exactly as the GUI service dispatched it.
    static std::string TOOLBAR_OPTION_CHANGED_ACTION;
    static std::string CONFIGURE_CHAT_LOCALIZATION_SERVICE;
    static std::string CONFIGURE_CHAT_GUI_SERVICE;
    static std::string CHAT_LOCALIZATION_SERVICE_READY;
    static std::string CHAT_GUI_SERVICE_READY;
    // Carries no model: the server has already been written into the object that came with
    // CONFIGURE_CONTENT_INFO.
    static std::string CHAT_SERVER_INFO_READY;
    static std::string SHOW_CHAT_WINDOW;
    static std::string HIDE_CHAT_WINDOW;
    // The model is request and reply in one. The sender keeps its CommonChatLoadingConfigModel and
    // reads the server from it after CHAT_SERVER_INFO_READY.
    static std::string CONFIGURE_CONTENT_INFO;
    static std::string MUTE_AMBIENCE_SOUND_ACTION;
    static std::string MUTE_GAME_PLAY_SOUNDS_ACTION;
    static std::string SET_KEYBOARD_LOCK_ACTION;
    // The model is the original input event, taken out of the GUI's KeyboardInputEvent wrapper.
    static std::string KEYBOARD_INPUT_ACTION;
    static std::string SHOW_BONUS_MESSAGE_ACTION;
    // Raised by the service bridge only; no group defines it.
    static std::string PRIMARY_GAME_ENDED_RESPONSE_RECEIVED_ACTION;

    // The game types are plain strings like the action ids, so the compiler does not notice when
    // one is passed in place of the other.
    static std::string PRIMARY_GAME_TYPE;
    static std::string FREE_GAME_TYPE;
    static std::string BONUS_GAME_TYPE;
    static std::string SECONDARY_GAME_TYPE;

    // Set by a higher level before configureActions; the configuration model is injected only
    // when both the source and the property are present.
    static std::string GET_GAME_CONFIGURATION_CONFIG_MODEL_ID;
    // Static like the ids: a value set for one game stays in force for each creator used later in
    // the process until it is overwritten or reset.
    static std::optional<std::string> GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE;
    static std::optional<std::string> GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY;

protected:
    // Each group is virtual. An override replaces the whole group, so one that only adds actions
    // must call the base version too, or the common ids of that group stay undefined.
    virtual void configureStartupActions();
    virtual void configureComponentsActions();
    virtual void configureFunctionBarActions();
    virtual void configureLocalizationActions();
    virtual void configureGetGameConfigAction();
    virtual void configureSetGameConfigAction();
    virtual void configureGetGameCreditsAction();
    virtual void configureBetActions();
    virtual void configureInterfaceActions();
    virtual void configurePopupActions();
    virtual void configureGameCycleActions();
    virtual void defineWinPresentationActions();
    virtual void configureMeterActions();
    virtual void configureGameInfoActions();
    virtual void defineCheckDecisionActions();
    virtual void configureProgressiveActions();
    virtual void configurePickBonusActions();
    virtual void configureTransportActions();
    virtual void configurePersistentDataActions();
    virtual void configureRestoreActions();
    virtual void configureToolbarActions();
    virtual void configureChatServiceActions();
    virtual void configureConentInfoActions();
    virtual void configureSoundsActions();
    virtual void configureKeyboardActions();
    virtual void configureBonusActions();

private:
    // Private, so an overriding group in a derived class cannot call it and has to register its
    // own ids by another route.
    void define(const std::string& id, online::mvc::client::interfaces::actions::ModelClassPtr modelClass);
};

} // namespace games::common::mvc::actions
