/*
 * Registers the slot actions with the actions factory: which model class an action id carries, and
 * which property of which logic or mediator is injected along with it. configureActions drives the
 * work: it points the common configuration request at the slot model, runs the common definitions,
 * then defines the slot table with its injections and finally the two spinning actions. Three
 * overridden hooks change or extend the common groups. The ids are static strings shared with the
 * logic creator and the logics, which route and compare by them.
 */
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonAnimateSymbolsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFillReelsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonFreeGamesInfoModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <vector>

namespace games::slot::common::actions {

using games::common::mvc::logic::CommonLogicCreator;
using games::slot::common::logic::SlotCommonLogicCreator;
using online::mvc::client::interfaces::actions::ModelClass;
using online::mvc::client::interfaces::actions::ModelClassPtr;

namespace {

// The line mediator's property that the show-lines action carries; the game state logic's
// properties are named by the logic creator.
constexpr const char* SLOT_LINE_MEDIATOR_ID = "SlotCommon.SlotLineMediator";
// The mediator's property name differs from the data id it is delivered under: "GraphicsSource" is
// read, and DrawSlotLineLogic looks it up as "SlotCommon.GraphicsSource".
constexpr const char* GRAPHICS_SOURCE = "GraphicsSource";

// Configuring, starting and stopping share this class, so a handler of the three requests can cast
// to one payload type.
ModelClassPtr spinReelModel() {
    return ModelClass::of<model::SlotCommonSpinReelModel>("SlotCommonSpinReelModel");
}

// Payload class of SET_SLOT_CONFIGURATION and of START_FREE_GAMES_ACTION, so the start of free
// games can bring a configuration of its own.
ModelClassPtr configModel() {
    return ModelClass::of<logic::imp::models::SlotCommonConfigModel>("SlotCommonConfigModel");
}

// One row of the action table. The id points at the static string instead of copying it, so
// defineSlotActions reads the value the string has at that moment. A null modelClass defines an
// action without a payload class.
struct SlotAction {
    const std::string* id;
    ModelClassPtr modelClass;
};

// The slot actions in the order they are defined; the spinning pair comes last, from the hooks.
std::vector<SlotAction> slotActions() {
    using C = SlotCommonActionsCreator;
    const ModelClassPtr none;
    const auto info = ModelClass::of<model::SlotCommonFreeGamesInfoModel>("SlotCommonFreeGamesInfoModel");
    // The table is built at call time, so its ModelClass objects do not depend on the order in
    // which statics of other source files are initialised.
    return {
        {&C::SHOW_LINES_ACTION,
         ModelClass::of<model::SlotCommonLineObjectsModel>("SlotCommonLineObjectsModel")},
        {&C::LINES_UP_ACTION, none},
        {&C::LINES_DOWN_ACTION, none},
        {&C::BET_UP_ACTION, none},
        {&C::BET_DOWN_ACTION, none},
        {&C::SET_TOTAL_BET_ACTION, ModelClass::text()},
        {&C::SET_BET_PER_LINE_ACTION, ModelClass::text()},
        {&C::SET_BET_LINES_ACTION, ModelClass::text()},
        {&C::SET_TOTAL_PAYOUT_ACTION, ModelClass::text()},
        {&C::HIDE_ALL_PAYLINES_ACTION, none},
        {&C::FILL_REELS_ACTION, ModelClass::of<model::SlotCommonFillReelsModel>("SlotCommonFillReelsModel")},
        {&C::CONFIGURE_SPINNING_ACTION, spinReelModel()},
        {&C::SYMBOLS_ANIMATION_START_ACTION,
         ModelClass::of<model::SlotCommonAnimateSymbolsModel>("SlotCommonAnimateSymbolsModel")},
        {&C::SYMBOLS_ANIMATION_STOP_ACTION, none},
        {&C::SET_SLOT_CONFIGURATION, configModel()},
        {&C::DISABLE_AUTOPLAY, none},
        {&C::START_FREE_GAMES_ACTION, configModel()},
        {&C::END_FREE_GAMES_ACTION, none},
        {&C::NEXT_FREE_GAME_ACTION, none},
        {&C::FREE_GAMES_WON_ACTION, ModelClass::int32()},
        {&C::INCREMENT_FG_WIN_METER_ACTION, ModelClass::number()},
        {&C::FG_INTRO_START_ACTION, info},
        {&C::FG_INTRO_END_ACTION, none},
        {&C::FG_OUTRO_START_ACTION, info},
        {&C::FG_OUTRO_END_ACTION, none},
        {&C::END_BONUS_GAME_ACTION, ModelClass::text()},
    };
}

} // namespace

// These values are registry keys: the logic creator routes by them and the logics compare incoming
// ids with them, so two actions must not share a value.
std::string SlotCommonActionsCreator::LINES_UP_ACTION = "SlotCommon.LinesUpAction";
std::string SlotCommonActionsCreator::LINES_DOWN_ACTION = "SlotCommon.LinesDownAction";
std::string SlotCommonActionsCreator::SET_TOTAL_BET_ACTION = "SlotCommon.SetTotalBetAction";
std::string SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION = "SlotCommon.SetTotalPayoutAction";
std::string SlotCommonActionsCreator::SET_BET_PER_LINE_ACTION = "SlotCommon.SetBetPerLineAction";
std::string SlotCommonActionsCreator::SET_BET_LINES_ACTION = "SlotCommon.SetBetLinesAction";
std::string SlotCommonActionsCreator::BET_UP_ACTION = "SlotCommon.BetUpAction";
std::string SlotCommonActionsCreator::BET_DOWN_ACTION = "SlotCommon.BetDownAction";
std::string SlotCommonActionsCreator::SHOW_LINES_ACTION = "SlotCommon.ShowLinesAction";
std::string SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION = "SlotCommon.HideAllPaylinesAction";
// Some values do not follow the constant's name: this one reads "SymbolsAnimateStartAction", and
// CONFIGURE_SPINNING_ACTION holds "SlotCommon.CONFIGURE_SPINNING". Logs print the value, so search
// for that text when tracing an action.
std::string SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION = "SlotCommon.SymbolsAnimateStartAction";
std::string SlotCommonActionsCreator::SYMBOLS_ANIMATION_STOP_ACTION = "SlotCommon.SymbolsAnimateStopAction";
std::string SlotCommonActionsCreator::FILL_REELS_ACTION = "SlotCommon.FillReelsAction";
std::string SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION = "SlotCommon.CONFIGURE_SPINNING";
std::string SlotCommonActionsCreator::START_SPINNING_ACTION = "SlotCommon.StartSpinningAction";
std::string SlotCommonActionsCreator::STOP_SPINNING = "SlotCommon.StopSpinningAction";
std::string SlotCommonActionsCreator::DISABLE_AUTOPLAY = "SlotCommon.DisableAutoPlay";
std::string SlotCommonActionsCreator::SET_SLOT_CONFIGURATION = "SlotCommon.SetSlotConfiguration";
std::string SlotCommonActionsCreator::START_FREE_GAMES_ACTION = "SlotCommon.FreeGamesStartAction";
std::string SlotCommonActionsCreator::END_FREE_GAMES_ACTION = "SlotCommon.FreeGamesEndAction";
std::string SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION = "SlotCommon.NextFreeGameAction";
std::string SlotCommonActionsCreator::FREE_GAMES_WON_ACTION = "SlotCommon.FreeGamesWonAction";
std::string SlotCommonActionsCreator::INCREMENT_FG_WIN_METER_ACTION =
    "SlotCommon.IncrementFreeGamesWinMeterAction";
std::string SlotCommonActionsCreator::FG_INTRO_START_ACTION = "SlotCommon.FreeGamesIntroStartAction";
std::string SlotCommonActionsCreator::FG_INTRO_END_ACTION = "SlotCommon.FreeGamesIntroEndAction";
std::string SlotCommonActionsCreator::FG_OUTRO_START_ACTION = "SlotCommon.FreeGamesOutroStartAction";
std::string SlotCommonActionsCreator::FG_OUTRO_END_ACTION = "SlotCommon.FreeGamesOutroEndAction";
std::string SlotCommonActionsCreator::END_BONUS_GAME_ACTION = "SlotCommon.BonusGameEndAction";

// From here on the strings are not actions. They are data ids under which a handler finds an
// injected value, except EXTERNAL_GRAPHIC_PROPERTY_ID, which names a property of the line
// mediator.
std::string SlotCommonActionsCreator::SHOW_LINES_ACTION_GRAPHIC_SOURCE_ID = "SlotCommon.GraphicsSource";
std::string SlotCommonActionsCreator::EXTERNAL_LINE_GRAPHIC_SOURCE_ID = "SlotCommon.ExternalLineGraphic";
std::string SlotCommonActionsCreator::EXTERNAL_GRAPHIC_PROPERTY_ID = "ExternalGraphic";
std::string SlotCommonActionsCreator::PRIMARY_WAGER_SERIALIZATION_UTIL_ID_DATA =
    "CommonMVCActions.PrimaryWagerSerializationUtilIdData";

// Sets the common request's source and property ahead of the base call, so whatever the base
// defines from these two statics already sees the slot values.
void SlotCommonActionsCreator::configureActions() {
    // The common configuration request then carries the game state logic's slot model.
    GET_GAME_CONFIGURATION_CONFIG_MODEL_SOURCE = CommonLogicCreator::GAME_STATE_LOGIC_ID;
    GET_GAME_CONFIGURATION_CONFIG_MODEL_PROPERTY =
        SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID;
    CommonActionsCreator::configureActions();
    // Runs after the common definitions because it also attaches data to WIN_PRESENTATION_ACTION,
    // which the slot table does not define.
    defineSlotActions();
    configureStartSpinningAction();
    configureStopSpinningAction();
}

// Defines the whole table before the first injection, so a slot action exists by the time data is
// attached to it.
void SlotCommonActionsCreator::defineSlotActions() {
    for (const SlotAction& action : slotActions()) {
        _actionsFactory->defineAction(*action.id, action.modelClass);
    }
    const std::string& state = CommonLogicCreator::GAME_STATE_LOGIC_ID;
    // Delivers the surface to paint on. DrawSlotLineLogic leaves the request alone when this value
    // is not a bitmap with pixel data.
    inject(SHOW_LINES_ACTION, SHOW_LINES_ACTION_GRAPHIC_SOURCE_ID, SLOT_LINE_MEDIATOR_ID, GRAPHICS_SOURCE);
    // Selects how lines are painted: if a picture table arrives here, DrawSlotLineLogic copies
    // pictures from it, otherwise it draws the shapes it prepared from the configuration.
    inject(SHOW_LINES_ACTION, EXTERNAL_LINE_GRAPHIC_SOURCE_ID, SLOT_LINE_MEDIATOR_ID,
           EXTERNAL_GRAPHIC_PROPERTY_ID);
    // From this call to the end of the method the data id and the property name are the same
    // string, so a handler asks for the value under the property's own name, for example
    // "CurrentGameId".
    inject(CONFIGURE_SPINNING_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_CURRENT_GAME_ID_PROPERTY_ID,
           state, SlotCommonLogicCreator::SLOT_STATE_LOGIC_CURRENT_GAME_ID_PROPERTY_ID);
    // END_FREE_GAMES_ACTION has no payload class, so its handlers get both the base configuration
    // and the stop positions by injection. START_FREE_GAMES_ACTION brings a configuration as its
    // model and gets just the stop positions this way.
    inject(END_FREE_GAMES_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_BASE_SLOT_CONFIG_PROPERY_ID, state,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_BASE_SLOT_CONFIG_PROPERY_ID);
    inject(START_FREE_GAMES_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_STOP_POSITIONS_PROPERY_ID, state,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_STOP_POSITIONS_PROPERY_ID);
    inject(END_FREE_GAMES_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_STOP_POSITIONS_PROPERY_ID, state,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_STOP_POSITIONS_PROPERY_ID);
    // The win presentation is a common action; the slot layer leaves its definition as it is and
    // adds the outcome and the configuration needed to interpret it.
    inject(WIN_PRESENTATION_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID, state,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID);
    inject(WIN_PRESENTATION_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID, state,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID);
}

// Replaces the common version instead of extending it: the base is not called, so both ids have to
// be defined here. The configuration is accepted as any object, and its completion carries no
// model.
void SlotCommonActionsCreator::configureSetGameConfigAction() {
    _actionsFactory->defineAction(SET_GAME_CONFIGURATION, ModelClass::anyObject());
    _actionsFactory->defineAction(SET_GAME_CONFIGURATION_COMPLETED, nullptr);
}

// Extends the common bet actions. The wager response additionally carries the state logic's
// "SerUtilRef" property, under a data id whose text differs from the property name.
void SlotCommonActionsCreator::configureBetActions() {
    CommonActionsCreator::configureBetActions();
    inject(PRIMARY_WAGER_RESPONSE_ACTION, PRIMARY_WAGER_SERIALIZATION_UTIL_ID_DATA,
           CommonLogicCreator::GAME_STATE_LOGIC_ID,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_SERIALIZATION_UTIL_PROPERTY_ID);
}

// Adds three values of the game state logic to the end of the presentation: the slot
// configuration, the number of stopped reels and the outcome. The base call comes first so that
// the action is set up before data is attached.
void SlotCommonActionsCreator::configureGameCycleActions() {
    CommonActionsCreator::configureGameCycleActions();
    const std::string& state = CommonLogicCreator::GAME_STATE_LOGIC_ID;
    inject(GAME_PRESENTATION_ENDED_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID,
           state, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID);
    inject(GAME_PRESENTATION_ENDED_ACTION,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_NO_STOPPED_REELS_PROPERY_ID, state,
           SlotCommonLogicCreator::SLOT_STATE_LOGIC_NO_STOPPED_REELS_PROPERY_ID);
    inject(GAME_PRESENTATION_ENDED_ACTION, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID,
           state, SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID);
}

// Kept out of the table so that an override can choose another model class without the id being
// defined twice.
void SlotCommonActionsCreator::configureStartSpinningAction() {
    _actionsFactory->defineAction(START_SPINNING_ACTION, spinReelModel());
}

void SlotCommonActionsCreator::configureStopSpinningAction() {
    _actionsFactory->defineAction(STOP_SPINNING, spinReelModel());
}

// The first two arguments describe the receiving side, the action and the key its handler uses;
// the last two say where the value is read. All four are strings, so the compiler will not notice
// a swapped pair.
void SlotCommonActionsCreator::inject(const std::string& actionId, const std::string& dataId,
                                      const std::string& sourceId, const std::string& propertyName) {
    _actionsFactory->defineActionData(actionId, dataId, sourceId, propertyName);
}

} // namespace games::slot::common::actions
