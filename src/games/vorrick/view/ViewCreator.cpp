#include "games/vorrick/view/ViewCreator.h"

#include "games/vorrick/Game.h"
#include "games/vorrick/GameMediator.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"

namespace vorrick::view {

using A = common::actions::BrivaneActionCreator;
using V = vorricklib::action::ActionCreator;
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
    return MediatorClass::of<GameMediator>("vorrick.GameMediator");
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
        &V::ALL_WIN_LINES_DONE,
    };
    return actions;
}

void ViewCreator::configureViews() {
    BrivaneViewCreator::configureViews();
    components::panel::PanelViewCreatorVertical::configureViews(*_viewsFactory);
    defineGameView(GAME_VIEW, GAME_Class(), GAME_MEDIATOR_ID, GAME_MEDIATOR_Class(), GAME_CONFIG,
                   gameMediatorActions());
}

} // namespace vorrick::view
