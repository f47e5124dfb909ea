#include "games/halvane/view/ViewCreator.h"

#include "games/halvane/symbol/Game.h"
#include "games/halvane/view/GameMediator.h"
#include "games/halvanelib/ActionCreator.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/components/panel/CommonPanelViewCreator.h"

namespace halvane::view {

using A = common::actions::BrivaneActionCreator;
using H = halvanelib::ActionCreator;
using online::mvc::client::interfaces::views::GuiClassPtr;
using online::mvc::client::interfaces::views::MediatorClass;
using online::mvc::client::interfaces::views::MediatorClassPtr;

const std::string ViewCreator::GAME_VIEW = "GameView";
const std::string ViewCreator::GAME_MEDIATOR_ID = "GameMediatorID";
const online::mvc::client::interfaces::views::GuiConfigModel ViewCreator::GAME_CONFIG{"GameConfig", 0, 0, 0,
                                                                                      0};

GuiClassPtr ViewCreator::GAME_Class() {
    return symbol::Game::guiClass();
}

MediatorClassPtr ViewCreator::GAME_MEDIATOR_Class() {
    return MediatorClass::of<GameMediator>("halvane.view.GameMediator");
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
        &A::SET_BET_ACTION,
        &H::SET_WINTABLE,
        &H::WIN_X2,
        &H::JOKER_ROUND_OCCURED,
        &H::JOKER_ROUND_STEP,
        &H::JOKER_ROUND_FINISHED,
        &H::WIN_SCATTER,
        &H::ALL_WINS_DONE,
    };
    return actions;
}

void ViewCreator::configureViews() {
    BrivaneViewCreator::configureViews();
    components::panel::PanelViewCreatorVertical::configureViews(*_viewsFactory);
    defineGameView(GAME_VIEW, GAME_Class(), GAME_MEDIATOR_ID, GAME_MEDIATOR_Class(), GAME_CONFIG,
                   gameMediatorActions());
}

} // namespace halvane::view
