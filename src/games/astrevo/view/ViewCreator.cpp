#include "games/astrevo/view/ViewCreator.h"

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/Game.h"
#include "games/astrevo/view/GameMediator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"

namespace astrevo::view {

using A = common::actions::BrivaneActionCreator;
using V = astrevo::action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

const std::string ViewCreator::GAME_VIEW = "GameView";
const std::string ViewCreator::GAME_MEDIATOR_ID = "GameMediatorID";
const online::mvc::client::interfaces::views::GuiConfigModel ViewCreator::GAME_CONFIG{"GameConfig", 0, 0, 0,
                                                                                      0};

GuiClassPtr ViewCreator::GAME_Class() {
    return Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("astrevo.GameMediator");
}

const std::vector<const std::string*>& ViewCreator::gameMediatorActions() {
    static const std::vector<const std::string*> actions = {
        &games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION,
        &A::WINLINE_ANIMATION_ACTION,
        &A::RESET_WIN_PRESENTATION_ACTION,
        &A::INIT_SLOT_GAME,
        &A::STOP_SPINNING,
        &A::SHOW_WINPLAN_ACTION,
        &A::HIDE_WINPLAN_ACTION,
        &A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION,
        &V::SET_WINTABLE,
        &V::FREE_GAMES_WON,
        &V::ENTER_FREE_GAME,
        &V::LEAVE_LAST_FREE_GAME,
        &V::UPDATE_STATE,
    };
    return actions;
}

void ViewCreator::configureViews() {
    BrivaneViewCreator::configureViews();
    components::panel::PanelViewCreator::configureViews(*_viewsFactory);
    defineGameView(GAME_VIEW, GAME_Class(), GAME_MEDIATOR_ID, GAME_MEDIATOR_Class(), GAME_CONFIG,
                   gameMediatorActions());
}

} // namespace astrevo::view
