/*
 * Translates the server's answers at the end of a game or gamble into actions that the state logic
 * and the gamble choice react to. Two actions are settled here and kept from the base class; the
 * others go through to it.
 */
#include "slotgame/common/logic/BrivaneOutcomeLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace common::logic {

using actions::BrivaneActionCreator;
using games::common::mvc::logic::raiseAction;
namespace gameModel = client::interfaces::game::model;

void BrivaneOutcomeLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (actionId == BrivaneActionCreator::WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS) {
        // The cast gives null for a missing model as well as for one of another type, and then
        // nothing is sent.
        if (auto ended = std::dynamic_pointer_cast<gameModel::PrimaryGameEndedModel>(model)) {
            sendPrimaryGameEnded(ended);
        }
        // Returns even when nothing was sent, so the base class doesn't see this action in either
        // case.
        return;
    }
    // The slot layer routes the start of free games here for its own outcome logic, which keeps
    // a free-games flag for the end of a round; at this layer the state logic ends free games.
    if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_FREE_GAMES_ACTION) {
        return;
    }
    CommonOutcomeLogic::handleAction(actionId, model, injectedData);
}

void BrivaneOutcomeLogic::primaryGameEndedResponseReceived(
    const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) {
    raiseAction(getLogicFactory(), BrivaneActionCreator::PRIMARY_GAME_RESPONSE_ACTION,
                event->primaryGameEndedResponseModel());
    // Comes after the raise, so the answer is handed on before this logic ends.
    end();
}

void BrivaneOutcomeLogic::handleSecondaryGameEnded(
    const std::shared_ptr<gameModel::SecondaryGameEndedResponseModel>& answer) {
    // An idle game state means the gamble is over, and the state logic gets the answer itself. Any
    // other state means another choice is due, so only the game id and the secondary game infos
    // are passed on in a choice model.
    if (answer->gameState() == GAME_IDLE_STATE) {
        raiseAction(getLogicFactory(), BrivaneActionCreator::SECONDARY_GAME_ENDED_RESPONSE, answer);
        return;
    }
    auto choice = std::make_shared<gameModel::SecondaryGameChoiceModel>();
    choice->gameId(answer->gameId());
    choice->secondaryGameInfos(answer->secondaryGameInfos());
    raiseAction(getLogicFactory(),
                games::common::mvc::actions::CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, choice);
}

} // namespace common::logic
