/*
 * Defines the process-wide slots of the common views and hands them to the views factory as ids,
 * classes and placements. configureViews runs the steps in turn, and each step reads the slots at
 * the moment it runs, so a level that wants its own class or id must store it before then. Views,
 * elements, mediators and actions are tied together only by id strings. Statics in one source file
 * are initialised in order of definition, so a new slot belongs above the keepStartValues call and
 * in its argument list; left out of the list, it would carry one game's value into the next.
 */
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/impl/CommonInfoButton.h"
#include "mvc/games/common/mvc/view/mediators/CommonChatMediator.h"
#include "mvc/games/common/mvc/view/mediators/CommonGameIdMediator.h"
#include "mvc/games/common/mvc/view/mediators/CommonInfoButtonMediator.h"
#include "mvc/games/common/mvc/view/mediators/CommonPickBonusMediator.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"

namespace games::common::mvc::view {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::MediatorClass;

// These names are the keys by which the steps create a view and then put elements into it. They
// are writable, so code that needs a view should read the slot and not repeat the literal.
std::string CommonViewsCreator::GAME_VIEW = "CommonMVC.GameView";
std::string CommonViewsCreator::POPUP_VIEW = "CommonMVC.PopUpView";
std::string CommonViewsCreator::FREE_PLAY_VIEW = "CommonMVC.FreePlayView";
std::string CommonViewsCreator::LOADING_VIEW = "CommonMVC.LoadingView";
std::string CommonViewsCreator::GAME_ID_VIEW = "CommonMVC.GameIdView";
std::string CommonViewsCreator::CHAT_VIEW_ID = "CommonMVC.ChatView";
std::string CommonViewsCreator::GAME_INFO_VIEW = "CommonMVC.GameInfoView";
std::int32_t CommonViewsCreator::GAME_VIEW_ORDER = -1;
std::int32_t CommonViewsCreator::POPUP_VIEW_ORDER = -1;
std::int32_t CommonViewsCreator::FREE_PLAY_VIEW_ORDER = -1;
std::int32_t CommonViewsCreator::LOADING_VIEW_ORDER = -1;
std::int32_t CommonViewsCreator::GAME_ID_VIEW_ORDER = -1;
std::int32_t CommonViewsCreator::CHAT_VIEW_ID_ORDER = -1;
std::int32_t CommonViewsCreator::GAME_INFO_VIEW_ORDER = -1;

std::string CommonViewsCreator::BACKGROUND_MAIN_GUI_ID = "CommonMVC.BackgroundGui";
std::string CommonViewsCreator::BACKGROUND_MAIN_MEDIATOR_ID = "CommonMVC.BackgroundMediator";
// Starts without a class. configureBackground passes on whatever stands here, so a level with a
// background fills it before configureViews runs.
CommonViewsCreator::GuiClassPtr CommonViewsCreator::BACKGROUND_MAIN_GUI_Class;
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::BACKGROUND_MAIN_MEDIATOR_Class;
CommonViewsCreator::Placement CommonViewsCreator::BACKGROUND_MAIN_Config;

std::string CommonViewsCreator::FREE_PLAY_GUI_ID = "CommonMVC.FreePlayGui";
std::string CommonViewsCreator::FREE_PLAY_MEDIATOR_ID = "CommonMVC.FreePlayMediator";
CommonViewsCreator::GuiClassPtr CommonViewsCreator::FREE_PLAY_GUI_Class;
// The mediator has a start value while the element class above has none: the reaction to free play
// is common, and the art is left to a higher level.
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::FREE_PLAY_MEDIATOR_Class =
    MediatorClass::of<mediators::CommonFreePlayMediator>("CommonFreePlayMediator");
CommonViewsCreator::Placement CommonViewsCreator::FREE_PLAY_Config;

std::string CommonViewsCreator::PICK_BONUS_GUI_ID = "CommonMVC.PickBonusGui";
std::string CommonViewsCreator::PICK_BONUS_MEDIATOR_ID = "CommonMVC.PickBonusMediator";
// Element and mediator both have start values, yet configurePickBonus is empty at this level, so
// they reach the factory only through an override of that step.
CommonViewsCreator::GuiClassPtr CommonViewsCreator::PICK_BONUS_GUI_Class =
    GuiClass::of<impl::CommonPickBonus>("CommonPickBonus");
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::PICK_BONUS_MEDIATOR_Class =
    MediatorClass::of<mediators::CommonPickBonusMediator>("CommonPickBonusMediator");
CommonViewsCreator::Placement CommonViewsCreator::PICK_BONUS_CONFIG;

std::string CommonViewsCreator::LOADING_GUI_ID = "CommonMVC.LoadingGui";
std::string CommonViewsCreator::LOADING_MEDIATOR_ID = "CommonMVC.LoadingMediator";
CommonViewsCreator::GuiClassPtr CommonViewsCreator::LOADING_GUI_Class;
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::LOADING_MEDIATOR_Class;
CommonViewsCreator::Placement CommonViewsCreator::LOADING_Config;

std::string CommonViewsCreator::GAME_ID_GUI_ID = "CommonMVC.GameIdGui";
std::string CommonViewsCreator::GAME_ID_MEDIATOR_ID = "CommonMVC.GameIdMediator";
// Starts without a class, although configureGameIdViewElements defines an element from it in the
// common setup. A level that shows the game id stores its class here first.
CommonViewsCreator::GuiClassPtr CommonViewsCreator::GAME_ID_GUI_Class;
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::GAME_ID_MEDIATOR_Class =
    MediatorClass::of<mediators::CommonGameIdMediator>("CommonGameIdMediator");
CommonViewsCreator::Placement CommonViewsCreator::GAME_ID_Config;

std::string CommonViewsCreator::CHAT_GUI_ID = "CommonMVC.ChatGui";
std::string CommonViewsCreator::CHAT_MEDIATOR_ID = "CommonMVC.ChatMediator";
// The start value is the empty placeholder, so the chat view has an element of known size before
// any chat component is loaded.
CommonViewsCreator::GuiClassPtr CommonViewsCreator::CHAT_GUI_Class =
    GuiClass::of<impl::CommonComponentPlaceHolder>("CommonComponentPlaceHolder");
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::CHAT_MEDIATOR_Class =
    MediatorClass::of<mediators::CommonChatMediator>("CommonChatMediator");
CommonViewsCreator::Placement CommonViewsCreator::CHAT_CONFIG;

// This id starts with "CommonViewsCreator." where the other ids start with "CommonMVC.", so a
// search by that prefix misses it. There is no separate element id, because configureInfoView
// defines view and element in one call.
std::string CommonViewsCreator::INFO_BUTTON_MEDIATOR_ID = "CommonViewsCreator.Info_med";
CommonViewsCreator::GuiClassPtr CommonViewsCreator::INFO_BUTTON_Class =
    GuiClass::of<impl::CommonInfoButton>("CommonInfoButton");
CommonViewsCreator::MediatorClassPtr CommonViewsCreator::INFO_BUTTON_MEDIATOR_Class =
    MediatorClass::of<mediators::CommonInfoButtonMediator>("CommonInfoButtonMediator");
CommonViewsCreator::Placement CommonViewsCreator::INFO_BUTTON_Config;

namespace {
// Every writable static of the registry goes back to its start value at each game start.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    CommonViewsCreator::GAME_VIEW, CommonViewsCreator::POPUP_VIEW, CommonViewsCreator::FREE_PLAY_VIEW,
    CommonViewsCreator::LOADING_VIEW, CommonViewsCreator::GAME_ID_VIEW, CommonViewsCreator::CHAT_VIEW_ID,
    CommonViewsCreator::GAME_INFO_VIEW, CommonViewsCreator::GAME_VIEW_ORDER,
    CommonViewsCreator::POPUP_VIEW_ORDER, CommonViewsCreator::FREE_PLAY_VIEW_ORDER,
    CommonViewsCreator::LOADING_VIEW_ORDER, CommonViewsCreator::GAME_ID_VIEW_ORDER,
    CommonViewsCreator::CHAT_VIEW_ID_ORDER, CommonViewsCreator::GAME_INFO_VIEW_ORDER,
    CommonViewsCreator::BACKGROUND_MAIN_GUI_ID, CommonViewsCreator::BACKGROUND_MAIN_MEDIATOR_ID,
    CommonViewsCreator::BACKGROUND_MAIN_GUI_Class, CommonViewsCreator::BACKGROUND_MAIN_MEDIATOR_Class,
    CommonViewsCreator::BACKGROUND_MAIN_Config, CommonViewsCreator::FREE_PLAY_GUI_ID,
    CommonViewsCreator::FREE_PLAY_MEDIATOR_ID, CommonViewsCreator::FREE_PLAY_GUI_Class,
    CommonViewsCreator::FREE_PLAY_MEDIATOR_Class, CommonViewsCreator::FREE_PLAY_Config,
    CommonViewsCreator::PICK_BONUS_GUI_ID, CommonViewsCreator::PICK_BONUS_MEDIATOR_ID,
    CommonViewsCreator::PICK_BONUS_GUI_Class, CommonViewsCreator::PICK_BONUS_MEDIATOR_Class,
    CommonViewsCreator::PICK_BONUS_CONFIG, CommonViewsCreator::LOADING_GUI_ID,
    CommonViewsCreator::LOADING_MEDIATOR_ID, CommonViewsCreator::LOADING_GUI_Class,
    CommonViewsCreator::LOADING_MEDIATOR_Class, CommonViewsCreator::LOADING_Config,
    CommonViewsCreator::GAME_ID_GUI_ID, CommonViewsCreator::GAME_ID_MEDIATOR_ID,
    CommonViewsCreator::GAME_ID_GUI_Class, CommonViewsCreator::GAME_ID_MEDIATOR_Class,
    CommonViewsCreator::GAME_ID_Config, CommonViewsCreator::CHAT_GUI_ID, CommonViewsCreator::CHAT_MEDIATOR_ID,
    CommonViewsCreator::CHAT_GUI_Class, CommonViewsCreator::CHAT_MEDIATOR_Class,
    CommonViewsCreator::CHAT_CONFIG, CommonViewsCreator::INFO_BUTTON_MEDIATOR_ID,
    CommonViewsCreator::INFO_BUTTON_Class, CommonViewsCreator::INFO_BUTTON_MEDIATOR_Class,
    CommonViewsCreator::INFO_BUTTON_Config);
} // namespace

// The factory is moved into the base class. Code added to this constructor must use the inherited
// _viewsFactory, since the parameter is empty by then.
CommonViewsCreator::CommonViewsCreator(
    std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory)
    : ViewsCreator(std::move(factory)),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.view.CommonViewsCreator")) {}

// Each step is virtual, so an override replaces that part alone and the order stays as it is here.
// configurePickBonus does nothing at this level. configureInfoView is not among the steps: a level
// with an info button has to call it itself.
void CommonViewsCreator::configureViews() {
    configureBackground();
    configureFreeplay();
    configurePickBonus();
    configureGameIdView();
    configureChatView();
}

// The last empty argument stands where the other elements name their mediator, so the background
// is defined without one. No placement is passed either.
void CommonViewsCreator::configureBackground() {
    _viewsFactory->createView(GAME_VIEW);
    _viewsFactory->defineViewElement(GAME_VIEW, BACKGROUND_MAIN_GUI_Class, BACKGROUND_MAIN_GUI_ID, "", "");
}

// Sets up only the mediator and the action that reaches it. No view or element is created, so a
// level that shows free play has to define those in addition.
void CommonViewsCreator::configureFreeplay() {
    _logger->fine("configureFreeplay invoked.");
    _viewsFactory->defineMediator(FREE_PLAY_MEDIATOR_ID, FREE_PLAY_MEDIATOR_Class);
    _viewsFactory->defineMediatorAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                                        FREE_PLAY_MEDIATOR_ID);
}

// Binds two actions to one mediator, which is therefore called on for free play as well as for a
// wager response. The visible part sits in a step of its own, so an override can change the
// elements and keep this wiring.
void CommonViewsCreator::configureGameIdView() {
    _logger->fine("configureGameIdView invoked.");
    // The class is registered under the id first; the action bindings and the element that follow
    // refer to the mediator by that id alone.
    _viewsFactory->defineMediator(GAME_ID_MEDIATOR_ID, GAME_ID_MEDIATOR_Class);
    _viewsFactory->defineMediatorAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION, GAME_ID_MEDIATOR_ID);
    _viewsFactory->defineMediatorAction(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION,
                                        GAME_ID_MEDIATOR_ID);
    configureGameIdViewElements();
}

// Creates the view and then defines the element into it by name. An override that adds elements to
// this view should call this one first or create the view itself.
void CommonViewsCreator::configureGameIdViewElements() {
    _logger->fine("configureGameIdViewElements invoked.");
    _viewsFactory->createView(GAME_ID_VIEW);
    // GAME_ID_Config is an empty optional until a level fills it, so by default the element is
    // defined without a placement.
    _viewsFactory->defineViewElement(GAME_ID_VIEW, GAME_ID_GUI_Class, GAME_ID_GUI_ID, "", GAME_ID_MEDIATOR_ID,
                                     GAME_ID_Config);
}

// Follows the same pattern as the game id: mediator, actions, then elements. The mediator is bound
// both to the loading of a component and to the readiness of the chat service, two separate
// actions, so either can reach it.
void CommonViewsCreator::configureChatView() {
    _logger->fine("configureChatView invoked.");
    _viewsFactory->defineMediator(CHAT_MEDIATOR_ID, CHAT_MEDIATOR_Class);
    _viewsFactory->defineMediatorAction(CommonActionsCreator::COMPONENT_LOADED_ACTION, CHAT_MEDIATOR_ID);
    _viewsFactory->defineMediatorAction(CommonActionsCreator::CHAT_GUI_SERVICE_READY, CHAT_MEDIATOR_ID);
    configureChatViewElements();
}

// To put other art in the chat's place, storing a class in CHAT_GUI_Class is enough. Override this
// step only when the view needs more than one element.
void CommonViewsCreator::configureChatViewElements() {
    _logger->fine("configureChatViewElements invoked.");
    _viewsFactory->createView(CHAT_VIEW_ID);
    _viewsFactory->defineViewElement(CHAT_VIEW_ID, CHAT_GUI_Class, CHAT_GUI_ID, "", CHAT_MEDIATOR_ID,
                                     CHAT_CONFIG);
}

// Here the view names its mediator before that mediator is defined. The id is the only link
// between the three calls, so all of them must read the same INFO_BUTTON_MEDIATOR_ID.
void CommonViewsCreator::configureInfoView() {
    _logger->fine("configureInfoView invoked");
    _viewsFactory->defineView(GAME_INFO_VIEW, INFO_BUTTON_Class, INFO_BUTTON_MEDIATOR_ID, INFO_BUTTON_Config);
    _viewsFactory->defineMediator(INFO_BUTTON_MEDIATOR_ID, INFO_BUTTON_MEDIATOR_Class);
    _viewsFactory->defineMediatorAction(CommonActionsCreator::UPDATE_INFO_BUTTON_ACTION,
                                        INFO_BUTTON_MEDIATOR_ID);
}

} // namespace games::common::mvc::view
