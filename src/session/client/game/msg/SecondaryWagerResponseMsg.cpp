/*
 * Turns the answer to a secondary wager into a model. The getter finds the command, reads its ids,
 * flag and amounts through AnswerReader, then adds the typed parameters; each call starts over
 * with a new model.
 */
#include "session/client/game/msg/SecondaryWagerResponseMsg.h"

#include "session/client/game/msg/AnswerReader.h"

namespace client::game::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.game.msg.SecondaryWagerResponseMsg");
    return *instance;
}

} // namespace

SecondaryWagerResponseMsg::SecondaryWagerResponseMsg(const platform::xml::Node& command)
    : GameParamsMsg(SECONDARY_WAGER_RESPONSE_MESSAGE_TYPE, MESSAGE_TYPE_RESPONSE, nullptr, command) {}

std::shared_ptr<interfaces::game::model::SecondaryWagerResponseModel>
SecondaryWagerResponseMsg::getSecondaryWagerResponseModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(SECONDARY_WAGER_RESPONSE_MESSAGE_TYPE);
        const AnswerReader reader(command);
        auto model = std::make_shared<interfaces::game::model::SecondaryWagerResponseModel>();
        model->gameId(reader.text("GameId"));
        model->secondaryGameId(reader.text("SecondaryGameId"));
        model->currency(reader.text("Currency"));
        // An absent or unknown value counts as false here, whereas the primary answers keep the
        // model's current value in that case.
        model->secondaryGame(reader.isTrue("SecondaryGame"));
        model->finalCredits(reader.leadingNumber("FinalCredits"));
        // The three win amounts are read independently and not checked against each other; one
        // that is absent becomes NaN, and any sum using it is NaN too.
        model->secondaryWinAmount(reader.leadingNumber("SecondaryWinAmount"));
        model->totalSecondaryWinAmount(reader.leadingNumber("TotalSecondaryWinAmount"));
        model->winAmount(reader.leadingNumber("WinAmount"));
        model->params(reader.typedParams());
        model->methodName(SECONDARY_WAGER_RESPONSE_MESSAGE_TYPE);
        return model;
    });
}

} // namespace client::game::msg
