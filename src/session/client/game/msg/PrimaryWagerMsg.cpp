/*
 * Builds the outgoing wager in two stages. The base constructor creates the command with its id,
 * type and parameters, then the body adds the wager's own attributes and one element per bet.
 */
#include "session/client/game/msg/PrimaryWagerMsg.h"

#include "platform/number/NumberText.h"

#include <stdexcept>

namespace client::game::msg {

namespace {

// Checks the model while the base initialiser is still being evaluated. The base accepts null
// parameters, so without this a null model would only be hit when the constructor body
// dereferences it.
const std::shared_ptr<interfaces::game::model::PrimaryWagerModel>&
required(const std::shared_ptr<interfaces::game::model::PrimaryWagerModel>& model) {
    if (!model) {
        throw std::invalid_argument("no wager to send");
    }
    return model;
}

} // namespace

PrimaryWagerMsg::PrimaryWagerMsg(const std::shared_ptr<interfaces::game::model::PrimaryWagerModel>& model)
    : GameParamsMsg(PRIMARY_WAGER_MESSAGE_TYPE, MESSAGE_TYPE_COMPLEX_REQUEST, required(model), std::nullopt) {
    auto command = builtCommand();
    command.setAttribute(PRIMARY_WAGER_MESSAGE_CURRENCY, textOrNull(model->currency()));
    // A missing and an empty id are treated alike: no attribute is written.
    if (const auto& gameId = model->gameId(); gameId && !gameId->empty()) {
        command.setAttribute(PRIMARY_WAGER_MESSAGE_GAME_ID, *gameId);
    }
    command.setAttribute(PRIMARY_WAGER_MESSAGE_FREE_SPIN, model->freespin() ? "true" : "false");
    for (const auto& bet : *model->bets()) {
        // Throwing here abandons the whole message, even when earlier bets were already appended.
        if (!bet) {
            throw std::invalid_argument("a wager holds a missing bet");
        }
        auto element = command.appendElement(PRIMARY_WAGER_MESSAGE_BET_ELEMENT);
        element.setAttribute(PRIMARY_WAGER_MESSAGE_BET_ID, textOrNull(bet->betId()));
        element.setAttribute(PRIMARY_WAGER_MESSAGE_BET_AMOUNT, platform::number::toString(bet->stake()));
        element.setAttribute(PRIMARY_WAGER_MESSAGE_BET_TYPE, textOrNull(bet->betType()));
        element.setAttribute(PRIMARY_WAGER_MESSAGE_BET_POSITION, textOrNull(bet->position()));
        if (!bet->BetDecisionId().empty()) {
            element.setAttribute(PRIMARY_WAGER_MESSAGE_DECISION_ID, bet->BetDecisionId());
        }
    }
}

} // namespace client::game::msg
