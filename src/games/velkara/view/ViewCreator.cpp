#include "games/velkara/view/ViewCreator.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/velkara/symbol/Game.h"
#include "games/velkara/view/GameMediator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"

namespace velkara::view {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

const std::string ViewCreator::GAME_VIEW = "GameView";
const std::string ViewCreator::GAME_MEDIATOR_ID = "GameMediatorID";
const online::mvc::client::interfaces::views::GuiConfigModel ViewCreator::GAME_CONFIG{"GameConfig", 0, 0, 0,
                                                                                      0};

GuiClassPtr ViewCreator::GAME_Class() const {
    return symbol::Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() const {
    return MediatorClass::of<GameMediator>("velkara.GameMediator");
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
        &D::SET_WINTABLE,
        &D::WIN_X2,
        &D::FREE_GAMES_WON,
        &D::SCATTER_WIN_X2,
        &D::ENTER_FREE_GAME,
        &D::LEAVE_LAST_FREE_GAME,
        &D::UPDATE_STATE,
    };
    return actions;
}

void ViewCreator::configureViews() {
    BrivaneViewCreator::configureViews();
    components::panel::PanelViewCreator::configureViews(*_viewsFactory);
    defineGameView(GAME_VIEW, GAME_Class(), GAME_MEDIATOR_ID, GAME_MEDIATOR_Class(), GAME_CONFIG,
                   gameMediatorActions());
}

} // namespace velkara::view
