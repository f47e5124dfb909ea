/*
 * Sends the player's pick to the decision service and raises the prize as an action. The game id
 * of the pick links the steps: it is stored when the decision is sent, compared with later wager
 * answers and copied into the response. It is static, so it outlives the instance that sent the
 * decision, and all instances share it.
 */
#include "mvc/games/common/mvc/logic/CommonPickBonusLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/decision/IDecisionService.h"
#include "session/client/interfaces/decision/event/DecisionStatusReceivedEvent.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using client::interfaces::decision::model::CheckDecisionModel;

// Empty until the first decision is sent, and replaced by each later one. Nothing here clears it,
// so further wager answers for the same game still match.
std::string CommonPickBonusLogic::_gameId;

CommonPickBonusLogic::CommonPickBonusLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonPickBonusLogic")) {}

void CommonPickBonusLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    _logger->fine("handleAction invoked. Properties: actionId=" + actionId +
                  ", model=" + view::elementText(model));
    if (actionId == CommonActionsCreator::PICK_BONUS_DECISION_ACTION) {
        if (auto decision = std::dynamic_pointer_cast<CheckDecisionModel>(model)) {
            sendPickBonusDecision(*decision);
        }
    } else if (actionId == CommonActionsCreator::CHECK_DECISION_STATUS_RECEIVED_ACTION) {
        auto event =
            std::dynamic_pointer_cast<client::interfaces::decision::event::DecisionStatusReceivedEvent>(
                model);
        // An event of the wrong type and one without a status model both reach the handler as
        // null, so overrides must accept null.
        handleCheckDecisionStatusResponse(event ? event->decisionStatusModel.get() : nullptr);
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION) {
        if (auto answer =
                std::dynamic_pointer_cast<client::interfaces::game::model::PrimaryWagerResponseModel>(
                    model)) {
            handlePrimaryWagerResponse(*answer, injectedData);
        }
    } else {
        _logger->warning("Usupported action: " + actionId + ", ignorring.");
    }
}

void CommonPickBonusLogic::sendPickBonusDecision(const CheckDecisionModel& model) {
    // Stored before the call, so an answer that arrives during it already finds the id. It is
    // stored even when there is no service to send to.
    _gameId = model.gameId;
    if (auto service = Service<client::interfaces::decision::IDecisionService>()) {
        service->checkDecision(model.gameId, model.decisions);
    }
}

// Only logs; the prize is taken from the wager answer, not from this status.
void CommonPickBonusLogic::handleCheckDecisionStatusResponse(
    const client::interfaces::decision::model::DecisionStatusModel* model) {
    _logger->fine("handleCheckDecisionStatusResponse invoked. model=" +
                  (model ? "[object DecisionStatusModel] GameId=" + model->GameId : std::string("null")));
}

void CommonPickBonusLogic::handlePrimaryWagerResponse(
    const client::interfaces::game::model::PrimaryWagerResponseModel& model,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    // The empty check matters before the first decision, when an answer without a game id would
    // otherwise equal the empty stored one. With "g7" stored, an answer for "g8" is dropped. An
    // override replaces this check as well, so it has to compare the ids itself.
    if (_gameId.empty() || model.gameId() != _gameId) {
        return;
    }
    _logger->fine(
        "handlePrimaryWagerResponse invoked with propper gameId. model=[object PrimaryWagerResponseModel]");
    _logger->warning("handlePrimaryWagerResponse not implemented in game specific logic, ignorring");
}

void CommonPickBonusLogic::processPickBonusResponse(double win, const std::string& data) {
    _logger->fine("processPickBousResponse invoked, win = " + platform::number::toString(win) +
                  ", data = " + data);
    auto response = std::make_shared<models::CommonPickBonusModel>();
    // The id comes from the last decision, not from the caller, so another decision sent in
    // between would change it.
    response->GameId = _gameId;
    response->Win = win;
    std::size_t start = 0;
    // For "5|10|20" the bars at 1 and 4 yield "5" and "10" and leave start at 5, and the rest,
    // "20", is added after the loop. Empty parts are kept: "5|" gives "5" and an empty text, and
    // empty data gives one empty text, so the list has at least one entry.
    for (std::size_t bar = data.find('|'); bar != std::string::npos; bar = data.find('|', start)) {
        response->PossibleWins.push_back(data.substr(start, bar - start));
        start = bar + 1;
    }
    response->PossibleWins.push_back(data.substr(start));
    if (auto* factory = getLogicFactory()) {
        factory->invokeAction(CommonActionsCreator::PICK_BONUS_DECISION_RESPONSE_ACTION, response);
    }
}

} // namespace games::common::mvc::logic
