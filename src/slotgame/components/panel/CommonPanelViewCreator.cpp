/*
 * Registers a control panel with a views factory: the view under the content's id with its
 * configuration and mediator id, the mediator class under that id, then the actions the mediator
 * is to receive. The common creator does this from two class pointers; the two bet-per-game
 * creators differ from it only in the mediator class they fix. The static configureViews calls
 * build such creators as temporaries, one pairing for each orientation, and register the gamble
 * view ahead of the panel.
 */
#include "slotgame/components/panel/CommonPanelViewCreator.h"

#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/content/BrivaneCommonContent.h"
#include "slotgame/components/gamble/GambleGui.h"
#include "slotgame/components/gamble/GambleViewCreator.h"
#include "slotgame/components/panel/BetPerGamePanelGui.h"
#include "slotgame/components/panel/BetPerGamePanelMediator.h"

namespace components::panel {

using A = common::actions::BrivaneActionCreator;
using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;

// The content shows the panel under this id.
const std::string CommonPanelViewCreator::PANEL_VIEW = common::content::BrivaneCommonContent::PANEL_VIEW;
// Ties the registrations together: configureView gives this id to the view, to the mediator class
// and to each action, so it has to be the same in all of them.
const std::string CommonPanelViewCreator::PANEL_MEDIATOR_ID = "PANEL_MEDIATOR_ID";

// Holds addresses rather than copies, so building the list on the first call reads none of the
// strings; configureView reads them when it dereferences each entry. An action left out here is
// not routed to the panel by configureView.
const std::vector<const std::string*>& CommonPanelViewCreator::panelActions() {
    // ENOUGH_MONEY_ACTION and SET_TOTAL_BET_ACTION reach the panel and change nothing there.
    static const std::vector<const std::string*> actions{
        &A::ENABLE_INTERFACE_ACTION,
        &A::DISABLE_INTERFACE_ACTION,
        &A::ENOUGH_MONEY_ACTION,
        &A::PRIMARY_WAGER_ACTION,
        &A::SET_METER_ACTION,
        &A::SET_TOTAL_BET_ACTION,
        &A::INIT_VIEWS,
        &A::SET_GAMBLE_GUI,
        &A::DENOMINATION_CHANGED,
        &A::SET_BET_ACTION,
        &A::START_GAMBLE_ACTION,
        &A::END_GAMBLE_ACTION,
        &A::SHOW_WINPLAN_ACTION,
        &A::HIDE_WINPLAN_ACTION,
        &A::ACCOUNT_WIN_ACTION,
        &A::ANIMATE_GAME_OVER,
        &A::ON_AUTOPLAY_CHANGED,
        &A::ON_ONE_SHOT_START_CHANGED,
        &A::ON_SOUND_CHANGED,
        &A::SET_GLOBAL_FREE_SPIN_INFO,
        &A::SHOW_GLOBAL_FREE_SPIN_RESULT,
        &A::RESTORED_ROUND_STARTED,
    };
    return actions;
}

CommonPanelViewCreator::CommonPanelViewCreator(
    GuiClassPtr viewClass, online::mvc::client::interfaces::views::MediatorClassPtr mediatorClass)
    : PANEL_VIEW_Class(std::move(viewClass)), PANEL_MEDIATOR_Class(std::move(mediatorClass)) {}

void CommonPanelViewCreator::configureView(
    online::mvc::client::interfaces::views::IViewsFactory& viewsFactory) const {
    viewsFactory.defineView(PANEL_VIEW, PANEL_VIEW_Class, PANEL_MEDIATOR_ID, PANEL_Config);
    viewsFactory.defineMediator(PANEL_MEDIATOR_ID, PANEL_MEDIATOR_Class);
    for (const std::string* action : panelActions()) {
        viewsFactory.defineMediatorAction(*action, PANEL_MEDIATOR_ID);
    }
}

BetPerGamePanelViewCreator::BetPerGamePanelViewCreator(GuiClassPtr viewClass)
    : CommonPanelViewCreator(std::move(viewClass),
                             MediatorClass::of<BetPerGamePanelMediator>("BetPerGamePanelMediator")) {}

BetPerGamePanelViewCreatorVertical::BetPerGamePanelViewCreatorVertical(GuiClassPtr viewClass)
    : CommonPanelViewCreator(std::move(viewClass), MediatorClass::of<BetPerGamePanelMediatorVertical>(
                                                       "BetPerGamePanelMediatorVertical")) {}

void PanelViewCreator::configureViews(online::mvc::client::interfaces::views::IViewsFactory& viewsFactory) {
    gamble::GambleViewCreator(gamble::GambleGui::guiClass()).configureView(viewsFactory);
    // The creator is a temporary and dies at the end of this statement, with the class pointers
    // and the configuration it holds as members, so nothing may refer to those members later.
    BetPerGamePanelViewCreator(GuiClass::of<BetPerGamePanelGui>("BetPerGamePanelGui"))
        .configureView(viewsFactory);
}

void PanelViewCreatorVertical::configureViews(
    online::mvc::client::interfaces::views::IViewsFactory& viewsFactory) {
    gamble::GambleViewCreator(gamble::GambleGui::guiClass()).configureView(viewsFactory);
    BetPerGamePanelViewCreatorVertical(GuiClass::of<BetPerGamePanelGuiVertical>("BetPerGamePanelGuiVertical"))
        .configureView(viewsFactory);
}

} // namespace components::panel
