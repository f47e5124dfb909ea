/*
 * Builds the outgoing stake on a secondary game: the base constructor makes the command and its
 * parameters, then the body adds the currency, ids and amount.
 */
#include "session/client/game/msg/SecondaryWagerMsg.h"

#include "platform/number/NumberText.h"

#include <stdexcept>

namespace client::game::msg {

namespace {

using interfaces::game::model::SecondaryWagerModel;

// Stops a null model before the base constructor runs, since the base would accept it as having no
// parameters.
const std::shared_ptr<SecondaryWagerModel>& required(const std::shared_ptr<SecondaryWagerModel>& model) {
    if (!model) {
        throw std::invalid_argument("no secondary wager to send");
    }
    return model;
}

} // namespace

SecondaryWagerMsg::SecondaryWagerMsg(const std::shared_ptr<SecondaryWagerModel>& model)
    : GameParamsMsg(SECONDARY_WAGER_MESSAGE_TYPE, MESSAGE_TYPE_COMPLEX_REQUEST, required(model),
                    std::nullopt) {
    auto command = builtCommand();
    command.setAttribute("Currency", textOrNull(model->currency()));
    // Set without a test for an empty id, unlike in PrimaryWagerMsg.
    command.setAttribute("GameId", textOrNull(model->gameId()));
    command.setAttribute("BetAmount", platform::number::toString(model->betAmount()));
    command.setAttribute("SecondaryGameId", textOrNull(model->secondaryGameId()));
}

} // namespace client::game::msg
