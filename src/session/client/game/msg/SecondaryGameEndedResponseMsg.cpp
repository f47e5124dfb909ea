/*
 * Turns the answer to a secondary game's end into a model. The constructor passes the command to
 * the base unread; the getter then reads ids, state and credits, any further offers, and last the
 * typed parameters.
 */
#include "session/client/game/msg/SecondaryGameEndedResponseMsg.h"

#include "session/client/game/msg/AnswerReader.h"

namespace client::game::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SecondaryGameEndedResponseMsg");
    return *instance;
}

} // namespace

// The type names and null parameters matter only when building; with a command given, the base
// just wraps it.
SecondaryGameEndedResponseMsg::SecondaryGameEndedResponseMsg(const platform::xml::Node& command)
    : GameParamsMsg(SECONDARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE, MESSAGE_TYPE_RESPONSE, nullptr, command) {}

std::shared_ptr<interfaces::game::model::SecondaryGameEndedResponseModel>
SecondaryGameEndedResponseMsg::getSecondaryGameEndedResponseModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(SECONDARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE);
        const AnswerReader reader(command);
        auto model = std::make_shared<interfaces::game::model::SecondaryGameEndedResponseModel>();
        model->gameId(reader.text("GameId"));
        model->secondaryGameId(reader.text("SecondaryGameId"));
        model->gameState(reader.text("GameState"));
        model->currency(reader.text("Currency"));
        // "20.5EUR" gives 20.5, while an absent balance gives NaN, which differs from a balance of
        // 0.
        model->finalCredits(reader.leadingNumber("FinalCredits"));
        model->secondaryGameInfos(reader.secondaryGameInfos());
        // The list is none when the answer has no offer, so its size may only be taken after this
        // test.
        if (model->secondaryGameInfos()) {
            logger().fine("Secondary game infos: " + std::to_string(model->secondaryGameInfos()->size()));
        }
        model->params(reader.typedParams());
        model->methodName(SECONDARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE);
        return model;
    });
}

} // namespace client::game::msg
