/*
 * Registers a game's views in the views factory: the background first, then the panel, then the
 * game view with its mediator. A game's creator builds its route list with withSlotRoundRoutes and
 * passes it to configureGameView. View and mediator are tied together by GAME_MEDIATOR_ID, and
 * each route sends one action to that same id.
 */
#include "slotgame/common/view/BrivaneViewCreator.h"

#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"

namespace common::view {

using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::GuiConfigModel;
using online::mvc::client::interfaces::views::MediatorClassPtr;

const std::string BrivaneViewCreator::GAME_VIEW = "GameView";
const std::string BrivaneViewCreator::GAME_MEDIATOR_ID = "GameMediatorID";
const GuiConfigModel BrivaneViewCreator::GAME_CONFIG{"GameConfig", 0, 0, 0, 0};

void BrivaneViewCreator::configureViews() {
    configureBackground();
}

void BrivaneViewCreator::configureGameView(Panel panel, const GuiClassPtr& guiClass,
                                           const MediatorClassPtr& mediatorClass,
                                           const std::vector<const std::string*>& routes) {
    // The qualified name skips virtual dispatch: a game's override of configureViews that calls
    // this method would otherwise call itself without end.
    BrivaneViewCreator::configureViews();
    if (panel == Panel::Vertical) {
        components::panel::PanelViewCreatorVertical::configureViews(*_viewsFactory);
    } else {
        components::panel::PanelViewCreator::configureViews(*_viewsFactory);
    }
    _viewsFactory->defineMediator(GAME_MEDIATOR_ID, mediatorClass);
    _viewsFactory->defineView(GAME_VIEW, guiClass, GAME_MEDIATOR_ID, GAME_CONFIG);
    for (const auto* action : routes) {
        _viewsFactory->defineMediatorAction(*action, GAME_MEDIATOR_ID);
    }
}

std::vector<const std::string*>
BrivaneViewCreator::withSlotRoundRoutes(std::initializer_list<const std::string*> own) {
    using A = common::actions::BrivaneActionCreator;
    // These are addresses, not copies, so each string in own must outlive the use of the list.
    // With two own actions the result has ten entries, the eight here first.
    std::vector<const std::string*> routes = {
        &games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
        &A::WINLINE_ANIMATION_ACTION,
        &A::RESET_WIN_PRESENTATION_ACTION,
        &A::INIT_SLOT_GAME,
        &A::STOP_SPINNING,
        &A::SHOW_WINPLAN_ACTION,
        &A::HIDE_WINPLAN_ACTION,
        &A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION,
    };
    routes.insert(routes.end(), own);
    return routes;
}

} // namespace common::view
