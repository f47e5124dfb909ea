/*
 * Sets up which logic answers which common action. A caller constructs the creator with a factory
 * and then calls defineLogics, which runs the game-specific hook and after it the define steps.
 * These read the static slots, so a level above adapts the result either by writing slots in the
 * hook or by overriding a virtual step.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicsCreator.h"

#include <string>

namespace games::common::mvc::logic {

// Registers the logics of the common game layer and routes the common actions to them. Each role
// has a fixed logic id and a process-wide class slot that a higher level may write in
// defineGameSpecificLogic; an empty slot defines nothing under its id.
class CommonLogicCreator : public online::mvc::client::interfaces::logic::LogicsCreator {
public:
    using LogicClassPtr = online::mvc::client::interfaces::logic::LogicClassPtr;

    // Hands the factory to the base and registers nothing yet; the virtual steps wait for
    // defineLogics because a constructor's virtual calls would not reach a subclass.
    explicit CommonLogicCreator(
        std::shared_ptr<online::mvc::client::interfaces::logic::ILogicFactory> logicFactory)
        : LogicsCreator(std::move(logicFactory)) {}

    virtual void defineLogics();
    // With several levels stacked, an override should also call the one it replaces, or the slots
    // written there keep their earlier values.
    virtual void defineGameSpecificLogic() {}

    static std::string STARTUP_LOGIC_ID;
    static LogicClassPtr STARTUP_LOGIC;
    static std::string CHECK_FREE_PLAY_ID;
    static LogicClassPtr CHECK_FREE_PLAY;
    static std::string GAME_CONFIGURATION_LOGIC_ID;
    static LogicClassPtr GAME_CONFIGURATION_LOGIC;
    static std::string BETTING_LOGIC_ID;
    static LogicClassPtr BETTING_LOGIC;
    static std::string OUTCOME_LOGIC_ID;
    static LogicClassPtr OUTCOME_LOGIC;
    static std::string GAME_STATE_LOGIC_ID;
    static LogicClassPtr GAME_STATE_LOGIC;
    static std::string SHOW_POPUP_LOGIC_ID;
    static LogicClassPtr SHOW_POPUP_LOGIC;
    static std::string GAME_CREDITS_LOGIC_ID;
    static LogicClassPtr GAME_CREDITS_LOGIC;
    static std::string COMPONENTS_LOADING_LOGIC_ID;
    static LogicClassPtr COMPONENTS_LOADING_LOGIC;
    static std::string FUNCTION_BAR_LOGIC_ID;
    static LogicClassPtr FUNCTION_BAR_LOGIC;
    static std::string LOCALIZATION1_LOGIC_ID;
    static LogicClassPtr LOCALIZATION1_LOGIC;
    static std::string CHAT_CONFIGURATION_LOGIC_ID;
    static LogicClassPtr CHAT_CONFIGURATION_LOGIC;
    static std::string PICKBONUS_DECISION_LOGIC_ID;
    static LogicClassPtr PICKBONUS_DECISION_LOGIC;
    static std::string PERSISTENT_DATA_LOGIC_ID;
    static LogicClassPtr PERSISTENT_DATA_LOGIC;
    static std::string EXTERNAL_OPTIONS_LOGIC_ID;
    static LogicClassPtr EXTERNAL_OPTIONS_LOGIC;
    static std::string SOUND_LOGIC_ID;
    static LogicClassPtr SOUND_LOGIC_Class;
    static std::string KEYBOARD_LOGIC_ID;
    static LogicClassPtr KEYBOARD_LOGIC_Class;
    static std::string REAL_PLAY_LOGIC_ID;
    static LogicClassPtr REAL_PLAY_LOGIC_Class;

    // These five are property names for injection, not logic ids, although they share the prefix
    // of GAME_STATE_LOGIC_ID.
    static std::string GAME_STATE_LOGIC_GAME_STATE_PROPERY_ID;
    static std::string GAME_STATE_LOGIC_PRIMARY_WAGER_RESPONSE_PROPERY_ID;
    static std::string GAME_STATE_LOGIC_CURRENT_CREDITS_PROPERTY_ID;
    static std::string GAME_STATE_LOGIC_CURRENT_STAKE_PROPERTY_ID;
    static std::string GAME_STATE_LOGIC_PROCESSING_RESTORE_PROPERTY_ID;

protected:
    // An override of a step replaces its routes together with its definition, so it has to call
    // the base step or repeat the routes it still needs. To change just the class, writing the
    // slot is enough.
    virtual void defineStartupLogics();
    virtual void defineGameConfiguration();
    virtual void defineBettingLogic();
    virtual void defineOutcomeLogic();
    virtual void defineGameStateLogic();
    virtual void definePopupShowLogic();
    virtual void defineGameCreditsLogic();
    virtual void defineCommonComponentsLoaderLogic();
    virtual void defineCommonFunctionBarLogic();
    virtual void definePickBonusLogic();
    virtual void definePersistentDataLogic();
    virtual void defineExternalOptionsLogic();
    virtual void defineCommonLocalization1Logic();
    virtual void defineCommonChatConfigurationLogic();

private:
    // Private and not virtual, so a level changes the sound, keyboard and real play logics through
    // their slots and not by overriding.
    void defineSoundLogic();
    void defineKeyboardLogic();
    void defineRealPlayLogic();
    // The last argument is a LogicStates constant that decides whether an instance is kept between
    // actions.
    void define(const std::string& logicId, const LogicClassPtr& logicClass, std::int32_t state);
    void route(const std::string& actionId, const std::string& logicId);
};

} // namespace games::common::mvc::logic
