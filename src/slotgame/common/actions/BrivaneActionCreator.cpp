/*
 * Names the actions of the slot game layer and registers them with the actions factory. The id
 * strings come first; makeCatalogue then ties the address of each action id to a group and a model
 * class. configureActions runs the base's set-up, attaches game state data to two inherited
 * actions and walks the catalogue twice, once for everything outside the gamble view and once,
 * through a virtual hook, for the gamble view alone. An action added here needs both its string
 * and its catalogue row, because the walks see only the rows.
 */
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/common/models/AutoPlayState.h"
#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/GambleResultModel.h"
#include "slotgame/common/models/GlobalFreeSpinStatistics.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/RoundModels.h"

namespace common::actions {

using online::mvc::client::interfaces::actions::ModelClass;
using online::mvc::client::interfaces::actions::ModelClassPtr;
namespace game = client::interfaces::game::model;

using C = BrivaneActionCreator;

// Names a piece of data and not an action, so it has no catalogue row; injectGameStateData uses it
// for both actions that receive the reel result.
const std::string C::REEL_GAME_RESULT_PROPERTY_ID = "reelGameResult";

// The text is what the factory receives as the action's id, so two constants with the same text
// would name one action. The shared prefix keeps this level's ids apart from ids without it.
const std::string C::INIT_STAGE = "Brivane.INIT_STAGE";
const std::string C::CLOSE_APPLICATION = "Brivane.CLOSE_APPLICATION";
const std::string C::TOGGLE_FULL_SCREEN = "Brivane.TOGGLE_FULL_SCREEN";
const std::string C::TOGGLE_SOUND = "Brivane.TOGGLE_SOUND";
const std::string C::ON_SOUND_CHANGED = "Brivane.ON_SOUND_CHANGED";

const std::string C::START = "Brivane.START";
const std::string C::AUTO_START = "Brivane.AUTO_START";
const std::string C::SWITCH_OFF_AUTO_START = "Brivane.SWITCH_OFF_AUTO_START";
const std::string C::ON_AUTOPLAY_CHANGED = "Brivane.ON_AUTOPLAY_CHANGED";
// The request and its report differ in model: SET_ONE_SHOT_START carries a flag,
// ON_ONE_SHOT_START_CHANGED an int32. A handler of one can't read the other's model in the same
// way.
const std::string C::SET_ONE_SHOT_START = "Brivane.SET_ONE_SHOT_START";
const std::string C::ON_ONE_SHOT_START_CHANGED = "Brivane.ON_ONE_SHOT_START_CHANGED";
const std::string C::DISABLE_ONE_SHOT_START = "Brivane.DISABLE_ONE_SHOT_START";
const std::string C::TOGGLE_WINPLAN_ACTION = "Brivane.TOGGLE_WINPLAN_ACTION";
const std::string C::SHOW_WINPLAN_ACTION = "Brivane.SHOW_WINPLAN_ACTION";
const std::string C::HIDE_WINPLAN_ACTION = "Brivane.HIDE_WINPLAN_ACTION";
const std::string C::SET_BET_ACTION = "Brivane.SET_BET_ACTION";
// The text has a plural that the constant's name lacks. Refer to the action through the constant,
// since a string typed from its name would not match.
const std::string C::DENOMINATION_CHANGED = "Brivane.DENOMINATIONS_CHANGED";
const std::string C::INIT_VIEWS = "Brivane.INIT_VIEWS";
const std::string C::SET_PANEL_CONTROLLER = "Brivane.SET_PANEL_CONTROLLER";
const std::string C::SET_GAMBLE_GUI = "Brivane.SET_GAMBLE_GUI";
const std::string C::RESTORED_ROUND_STARTED = "Brivane.RESTORED_ROUND_STARTED";

// These two are not const, so their text can be replaced at run time. The catalogue holds their
// addresses and not copies, so a text assigned before configureActions is the one that gets
// defined.
std::string C::INIT_SLOT_GAME = "Brivane.INIT_SLOT_GAME";
std::string C::STOP_SPINNING = "Brivane.STOP_SPINNING";
const std::string C::START_SPINNING_DONE_ACTION = "Brivane.START_SPINNING_DONE_ACTION";
const std::string C::SPINNING_DONE_ACTION = "Brivane.SPINNING_DONE_ACTION";

const std::string C::SET_GAME_STATE_ACTION = "Brivane.SET_GAME_STATE_ACTION";
const std::string C::RESET_WIN_PRESENTATION_ACTION = "Brivane.RESET_WIN_PRESENTATION_ACTION";
const std::string C::RESET_WIN_PRESENTATION_DONE = "Brivane.RESET_WIN_PRESENTATION_DONE";
const std::string C::WINLINE_ANIMATION_ACTION = "Brivane.WINLINE_ANIMATION_ACTION";
// The text is longer than the constant's name, so a search for the name alone does not find the
// text in a log or a message.
const std::string C::PRESENTATION_DONE = "Brivane.WINLINE_ANIMATION_PRESENTATION_DONE";
// Assignable like INIT_SLOT_GAME and STOP_SPINNING, but its catalogue row is marked as not defined
// here, so neither walk passes it to the factory.
std::string C::WIN_X2 = "Brivane.WIN_X2";
const std::string C::UPDATE_WIN_METER = "Brivane.UPDATE_WIN_METER";
const std::string C::ENABLE_SKIP_WIN = "Brivane.ENABLE_SKIP_WIN";
const std::string C::ALLOW_SKIP_WIN = "Brivane.ALLOW_SKIP_WIN";
const std::string C::ACTIVATE_SKIP_WIN = "Brivane.ACTIVATE_SKIP_WIN";
const std::string C::ABORT_CURRENT_WIN_PRESENTATION = "Brivane.ABORT_CURRENT_WIN_PRESENTATION";
const std::string C::START_BACKGROUND_WIN_PRESENTATION_ACTION =
    "Brivane.START_BACKGROUND_WIN_PRESENTATION_ACTION";
const std::string C::STOP_BACKGROUND_WIN_PRESENTATION_ACTION =
    "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION";
const std::string C::PROHIBIT_BACKGROUND_WIN = "Brivane.PROHIBIT_BACKGROUND_WIN";
const std::string C::START_FREE_GAMES_DONE_ACTION = "Brivane.START_FREE_GAMES_DONE_ACTION";
const std::string C::END_FREE_GAMES_DONE_ACTION = "Brivane.END_FREE_GAMES_DONE_ACTION";
const std::string C::START_STATE_UPDATE = "Brivane.START_STATE_UPDATE";
const std::string C::END_STATE_UPDATE = "Brivane.END_STATE_UPDATE";

const std::string C::PRIMARY_GAME_RESPONSE_ACTION = "Brivane.PRIMARY_GAME_RESPONSE_ACTION";
const std::string C::WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS =
    "Brivane.WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS";
// Carries a plain number as its model; the matching ACCOUNT_WIN_PRESENTATION_DONE_ACTION carries
// none.
const std::string C::ACCOUNT_WIN_ACTION = "Brivane.ACCOUNT_WIN_ACTION";
const std::string C::ACCOUNT_WIN_PRESENTATION_DONE_ACTION = "Brivane.ACCOUNT_WIN_PRESENTATION_DONE_ACTION";
const std::string C::ANIMATE_GAME_OVER = "Brivane.ANIMATE_GAME_OVER";
const std::string C::ANIMATE_GAME_OVER_DONE = "Brivane.ANIMATE_GAME_OVER_DONE";

// The constant says global free spins and the text says portal free spins; both stand for the same
// action, whose model is a FreeGameInfo.
const std::string C::SET_GLOBAL_FREE_SPIN_INFO = "Brivane.SET_PORTAL_FREE_SPINS";
const std::string C::SHOW_GLOBAL_FREE_SPIN_RESULT = "Brivane.SHOW_GLOBAL_FREE_SPIN_RESULT";
const std::string C::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE = "Brivane.SHOW_GLOBAL_FREE_SPIN_RESULT_DONE";

// The first six ids of this block belong to the gamble's round and the other eight, from
// ANIMATE_GAMBLE_OFFER on, to its view. The split decides which of the two walks defines them.
const std::string C::START_GAMBLE_ACTION = "Brivane.START_GAMBLE_ACTION";
const std::string C::SHOW_GAMBLE_RESULT_ACTION = "Brivane.SHOW_GAMBLE_RESULT_ACTION";
const std::string C::END_GAMBLE_ACTION = "Brivane.END_GAMBLE_ACTION";
const std::string C::END_GAMBLE_DONE_ACTION = "Brivane.END_GAMBLE_DONE_ACTION";
const std::string C::SECONDARY_GAME_ENDED_RESPONSE = "Brivane.SECONDARY_GAME_ENDED_RESPONSE";
const std::string C::SECONDARY_GAME_REJECTED_RESPONSE = "Brivane.SECONDARY_GAME_REJECTED_RESPONSE";
const std::string C::ANIMATE_GAMBLE_OFFER = "Brivane.ANIMATE_GAMBLE_OFFER";
const std::string C::ON_GAMBLE_RED_BLACK_SELECTED = "Brivane.ON_GAMBLE_RED_BLACK_SELECTED";
const std::string C::ANIMATE_GAMBLE_RESULT = "Brivane.ANIMATE_GAMBLE_RESULT";
const std::string C::HIDE_GAMBLE = "Brivane.HIDE_GAMBLE";
const std::string C::END_GAMBLE_IN_VIEW = "Brivane.END_GAMBLE_IN_VIEW";
// Another id whose text differs from its name: RED_BLACK in the constant, COLOR in the text.
const std::string C::GAMBLE_PLAY_RED_BLACK = "Brivane.GAMBLE_PLAY_COLOR";
const std::string C::GAMBLE_COLLECT = "Brivane.GAMBLE_COLLECT";
const std::string C::GAMBLE_ANIMATION_DONE = "Brivane.GAMBLE_ANIMATION_DONE";

namespace {

// The assignable ids go back to their start values at each game start.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    C::INIT_SLOT_GAME, C::STOP_SPINNING, C::WIN_X2);

// Shortens the rows below. The name is given by hand beside the type, so the two must be changed
// together.
template <typename T> ModelClassPtr of(const char* name) {
    return ModelClass::of<T>(name);
}

// Builds the rows in the order in which the factory later receives them within each walk. A row
// stores a pointer to the id, so it follows a later assignment to an id that is not const.
std::vector<C::Entry> makeCatalogue() {
    using G = C::Group;
    // The empty pointer that marks an action without a model.
    const ModelClassPtr none;
    namespace m = common::models;
    // A row is id, group and model class; the fourth value may be left out and is then true.
    // WIN_X2 is the one row that gives it, as false. The group must be right for gamble rows, as
    // it alone picks the walk: a view action put under GambleRound would be defined even where a
    // subclass replaces the gamble hook.
    return {
        {&C::INIT_STAGE, G::Stage, ModelClass::stage()},
        {&C::CLOSE_APPLICATION, G::Stage, none},
        {&C::TOGGLE_FULL_SCREEN, G::Stage, none},
        {&C::TOGGLE_SOUND, G::Stage, none},
        {&C::ON_SOUND_CHANGED, G::Stage, ModelClass::flag()},

        {&C::START, G::Panel, none},
        {&C::AUTO_START, G::Panel, ModelClass::int32()},
        {&C::SWITCH_OFF_AUTO_START, G::Panel, none},
        {&C::ON_AUTOPLAY_CHANGED, G::Panel, of<m::AutoPlayState>("AutoPlayState")},
        {&C::SET_ONE_SHOT_START, G::Panel, ModelClass::flag()},
        {&C::ON_ONE_SHOT_START_CHANGED, G::Panel, ModelClass::int32()},
        {&C::DISABLE_ONE_SHOT_START, G::Panel, none},
        {&C::TOGGLE_WINPLAN_ACTION, G::Panel, none},
        {&C::SHOW_WINPLAN_ACTION, G::Panel, none},
        {&C::HIDE_WINPLAN_ACTION, G::Panel, none},
        {&C::SET_BET_ACTION, G::Panel, of<m::Bet>("Bet")},
        {&C::DENOMINATION_CHANGED, G::Panel, none},
        {&C::INIT_VIEWS, G::Panel, none},
        {&C::SET_PANEL_CONTROLLER, G::Panel, of<buttonstack::PanelController>("PanelController")},
        {&C::SET_GAMBLE_GUI, G::Panel, ModelClass::displayObject()},
        {&C::RESTORED_ROUND_STARTED, G::Panel, none},

        {&C::INIT_SLOT_GAME, G::Spin, of<m::InitSlotGameModel>("InitSlotGameModel")},
        {&C::STOP_SPINNING, G::Spin, of<m::StopSpinningModel>("StopSpinningModel")},
        {&C::START_SPINNING_DONE_ACTION, G::Spin, none},
        {&C::SPINNING_DONE_ACTION, G::Spin, none},

        {&C::SET_GAME_STATE_ACTION, G::WinPresentation, ModelClass::anyObject()},
        {&C::RESET_WIN_PRESENTATION_ACTION, G::WinPresentation,
         of<m::WinPresentationModel>("WinPresentationModel")},
        {&C::RESET_WIN_PRESENTATION_DONE, G::WinPresentation, none},
        {&C::WINLINE_ANIMATION_ACTION, G::WinPresentation, of<m::LineWin>("LineWin")},
        {&C::PRESENTATION_DONE, G::WinPresentation, none},
        {&C::WIN_X2, G::WinPresentation, none, false},
        {&C::UPDATE_WIN_METER, G::WinPresentation, none},
        {&C::ENABLE_SKIP_WIN, G::WinPresentation, none},
        {&C::ALLOW_SKIP_WIN, G::WinPresentation, ModelClass::flag()},
        {&C::ACTIVATE_SKIP_WIN, G::WinPresentation, none},
        {&C::ABORT_CURRENT_WIN_PRESENTATION, G::WinPresentation, none},
        {&C::START_BACKGROUND_WIN_PRESENTATION_ACTION, G::WinPresentation, none},
        {&C::STOP_BACKGROUND_WIN_PRESENTATION_ACTION, G::WinPresentation, none},
        {&C::PROHIBIT_BACKGROUND_WIN, G::WinPresentation, none},
        {&C::START_FREE_GAMES_DONE_ACTION, G::WinPresentation, none},
        {&C::END_FREE_GAMES_DONE_ACTION, G::WinPresentation, none},
        {&C::START_STATE_UPDATE, G::WinPresentation, none},
        {&C::END_STATE_UPDATE, G::WinPresentation, none},

        {&C::PRIMARY_GAME_RESPONSE_ACTION, G::RoundEnd,
         of<game::PrimaryGameEndedResponseModel>("PrimaryGameEndedResponseModel")},
        {&C::WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS, G::RoundEnd,
         of<game::PrimaryGameEndedModel>("PrimaryGameEndedModel")},
        {&C::ACCOUNT_WIN_ACTION, G::RoundEnd, ModelClass::number()},
        {&C::ACCOUNT_WIN_PRESENTATION_DONE_ACTION, G::RoundEnd, none},
        {&C::ANIMATE_GAME_OVER, G::RoundEnd, none},
        {&C::ANIMATE_GAME_OVER_DONE, G::RoundEnd, none},

        {&C::SET_GLOBAL_FREE_SPIN_INFO, G::PortalFreeSpins, of<m::FreeGameInfo>("FreeGameInfo")},
        {&C::SHOW_GLOBAL_FREE_SPIN_RESULT, G::PortalFreeSpins,
         of<m::GlobalFreeSpinStatistics>("GlobalFreeSpinStatistics")},
        {&C::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE, G::PortalFreeSpins, none},

        {&C::START_GAMBLE_ACTION, G::GambleRound,
         of<game::SecondaryGameChoiceModel>("SecondaryGameChoiceModel")},
        {&C::SHOW_GAMBLE_RESULT_ACTION, G::GambleRound,
         of<game::SecondaryWagerResponseModel>("SecondaryWagerResponseModel")},
        {&C::END_GAMBLE_ACTION, G::GambleRound, none},
        {&C::END_GAMBLE_DONE_ACTION, G::GambleRound, none},
        {&C::SECONDARY_GAME_ENDED_RESPONSE, G::GambleRound,
         of<game::SecondaryGameEndedResponseModel>("SecondaryGameEndedResponseModel")},
        {&C::SECONDARY_GAME_REJECTED_RESPONSE, G::GambleRound,
         of<game::SecondaryGameRejectedResponseModel>("SecondaryGameRejectedResponseModel")},
        {&C::ANIMATE_GAMBLE_OFFER, G::GambleView, of<m::GambleOfferModel>("GambleOfferModel")},
        {&C::ON_GAMBLE_RED_BLACK_SELECTED, G::GambleView, ModelClass::int32()},
        {&C::ANIMATE_GAMBLE_RESULT, G::GambleView, of<m::GambleResultModel>("GambleResultModel")},
        {&C::HIDE_GAMBLE, G::GambleView, none},
        {&C::END_GAMBLE_IN_VIEW, G::GambleView, none},
        {&C::GAMBLE_PLAY_RED_BLACK, G::GambleView, ModelClass::int32()},
        {&C::GAMBLE_COLLECT, G::GambleView, none},
        {&C::GAMBLE_ANIMATION_DONE, G::GambleView, none},
    };
}

} // namespace

// The table is built on the first call and shared by all later ones, so the returned reference
// stays valid and the rows can't be changed through it.
const std::vector<C::Entry>& BrivaneActionCreator::catalogue() {
    static const std::vector<Entry> entries = makeCatalogue();
    return entries;
}

// The base goes first, so that its set-up is in place before this level adds to it. The gamble
// hook goes last; being virtual, it lets a subclass replace the view actions without touching the
// rest.
void BrivaneActionCreator::configureActions() {
    SlotCommonActionsCreator::configureActions();
    injectGameStateData();
    // False selects every group except GambleView, so the gamble's round actions are already
    // defined here.
    defineGroups(false);
    configureGambleActions();
}

// An override that does not call this version leaves the eight view actions undefined by this
// level.
void BrivaneActionCreator::configureGambleActions() {
    defineGroups(true);
}

// Unlike defineGroups it filters nothing: each element goes to the factory, duplicates included.
// The id pointer is dereferenced and must not be null, while modelClass may be empty.
void BrivaneActionCreator::defineGameActions(const std::vector<GameAction>& actions) {
    for (const GameAction& action : actions) {
        _actionsFactory->defineAction(*action.id, action.modelClass);
    }
}

// Makes four registrations: START_FREE_GAMES_ACTION gets the slot outcome, the slot config and the
// reel result, WIN_PRESENTATION_ACTION the reel result only. Both actions are inherited and have
// no row in this catalogue.
void BrivaneActionCreator::injectGameStateData() {
    const std::string& state = games::common::mvc::logic::CommonLogicCreator::GAME_STATE_LOGIC_ID;
    using games::slot::common::logic::SlotCommonLogicCreator;
    // The braces copy both ids into a temporary list that lives until the loop ends, so the
    // reference stays valid in the body.
    for (const std::string& data : {SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_OUTCOME_PROPERY_ID,
                                    SlotCommonLogicCreator::SLOT_STATE_LOGIC_SLOT_CONFIG_PROPERY_ID}) {
        // The same id is passed twice, once for the action's data and once for the state logic's
        // side, so the data keeps its name on the way.
        _actionsFactory->defineActionData(START_FREE_GAMES_ACTION, data, state, data);
    }
    _actionsFactory->defineActionData(START_FREE_GAMES_ACTION, REEL_GAME_RESULT_PROPERTY_ID, state,
                                      REEL_GAME_RESULT_PROPERTY_ID);
    _actionsFactory->defineActionData(WIN_PRESENTATION_ACTION, REEL_GAME_RESULT_PROPERTY_ID, state,
                                      REEL_GAME_RESULT_PROPERTY_ID);
}

// The gamble's round part is defined with the other groups, so that the gamble can be started
// and ended; the view part is the gamble hook's.
void BrivaneActionCreator::defineGroups(bool gambleView) {
    for (const Entry& entry : catalogue()) {
        // An entry passes when its being a view entry equals the argument. START_GAMBLE_ACTION is
        // in GambleRound, so false == false defines it in the first walk. HIDE_GAMBLE is in
        // GambleView, so true == false skips it there and true == true defines it in the second.
        // WIN_X2 fails on definedHere both times. Each other row is thus defined in exactly one of
        // the two walks.
        if (entry.definedHere && (entry.group == Group::GambleView) == gambleView) {
            // The id's text is read at this moment, so an id reassigned after the walk no longer
            // matches what was defined.
            _actionsFactory->defineAction(*entry.id, entry.modelClass);
        }
    }
}

} // namespace common::actions
