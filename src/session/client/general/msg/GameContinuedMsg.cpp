/*
 * Turns a received "GameContinued" command into a model that holds just the game id.
 */
#include "session/client/general/msg/GameContinuedMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.GameContinuedMsg");
    return *instance;
}

} // namespace

interfaces::general::model::GameContinuedModelPtr GameContinuedMsg::GetGameContinuedModel() const {
    // Lookup and reading both run inside the guard, so a failure in either is handled there and
    // the caller has to check for a null model.
    return guardedRead(logger(), [this] {
        auto model = std::make_shared<interfaces::general::model::GameContinuedModel>();
        model->gameId = text(commandElement(GAME_CONTINUED_MESSAGE_TYPE), GAME_CONTINUED_GAMEID);
        logger().fine("parsed gameID: " + model->gameId);
        return model;
    });
}

} // namespace client::general::msg
