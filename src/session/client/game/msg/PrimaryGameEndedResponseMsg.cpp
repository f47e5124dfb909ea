/*
 * Turns the answer to a primary game's end into a model. The constructor only hands the command to
 * the base; the getter does the reading, so each call reads the command again and fills a new
 * model.
 */
#include "session/client/game/msg/PrimaryGameEndedResponseMsg.h"

#include "session/client/game/msg/AnswerReader.h"

namespace client::game::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.PrimaryGameEndedResponseMsg");
    return *instance;
}

} // namespace

// Because a command is passed, the base returns before building anything, and the null parameters
// are never used.
PrimaryGameEndedResponseMsg::PrimaryGameEndedResponseMsg(const platform::xml::Node& command)
    : GameParamsMsg(PRIMARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE, MESSAGE_TYPE_RESPONSE, nullptr, command) {}

std::shared_ptr<interfaces::game::model::PrimaryGameEndedResponseModel>
PrimaryGameEndedResponseMsg::getPrimaryGameEndedResponseModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(PRIMARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE);
        const AnswerReader reader(command);
        auto model = std::make_shared<interfaces::game::model::PrimaryGameEndedResponseModel>();
        model->gameId(reader.text("GameId"));
        model->currency(reader.text("Currency"));
        model->gameState(reader.text("GameState"));
        model->additionalGameId(reader.text("AdditionalGameId"));
        // Amounts may carry a trailing unit: "12.5EUR" gives 12.5. An absent amount gives NaN, not
        // 0.
        model->finalCredits(reader.leadingNumber("FinalCredits"));
        model->totalWin(reader.leadingNumber("TotalWin"));
        // Passing in the model's own value keeps its default when the flag is absent or is neither
        // "true" nor "false".
        model->finished(reader.flag("Finished", model->finished()));
        model->progressive(reader.flag("Progressive", model->progressive()));
        model->secondaryGame(reader.flag("SecondaryGame", model->secondaryGame()));
        model->secondaryGameInfos(reader.secondaryGameInfos());
        if (model->secondaryGameInfos()) {
            logger().fine("Secondary game infos: " + std::to_string(model->secondaryGameInfos()->size()));
        }
        model->params(reader.typedParams());
        model->methodName(PRIMARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE);
        return model;
    });
}

} // namespace client::game::msg
