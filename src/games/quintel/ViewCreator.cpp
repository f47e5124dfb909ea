#include "games/quintel/ViewCreator.h"

#include "games/quintel/Game.h"
#include "games/quintel/GameMediator.h"
#include "games/quintellib/ActionCreator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"

namespace quintel {

using A = common::actions::BrivaneActionCreator;
using Q = quintellib::ActionCreator;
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
    return MediatorClass::of<GameMediator>("quintel.GameMediator");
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
        &Q::UPDATE_BET,
        &Q::WIN_X2,
        &Q::END_WIN_LINES,
        &Q::ENTER_FREE_GAME,
        &Q::FREE_GAMES_STOPPED,
        &A::START_GAMBLE_ACTION,
        &A::END_GAMBLE_ACTION,
    };
    return actions;
}

void ViewCreator::configureViews() {
    BrivaneViewCreator::configureViews();
    components::panel::PanelViewCreator::configureViews(*_viewsFactory);
    defineGameView(GAME_VIEW, GAME_Class(), GAME_MEDIATOR_ID, GAME_MEDIATOR_Class(), GAME_CONFIG,
                   gameMediatorActions());
}

} // namespace quintel
