/*
 * Turns the push that offers secondary games into a model with the game id and one entry per
 * offer. Nothing is read until the getter is called, and each call builds a new model.
 */
#include "session/client/game/msg/SecondaryGameChoiceMsg.h"

#include "session/client/game/msg/AnswerReader.h"

namespace client::game::msg {

namespace {

logging::Logger& logger() {
    // The push shares the logger of the idle push.
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.game.msg.GameIdleMsg");
    return *instance;
}

} // namespace

std::shared_ptr<interfaces::game::model::SecondaryGameChoiceModel>
SecondaryGameChoiceMsg::GetSecondaryGameChoiceModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(S_GAME_CHOICE_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::game::model::SecondaryGameChoiceModel>();
        model->gameId(AnswerReader(command).text("GameId"));
        for (const auto& element : command.elements("SecondaryGameInfo")) {
            const AnswerReader reader(element);
            // Only five attributes are read here; possible win and parameters, which other answers
            // read for an offer, are left at the model's defaults.
            auto info = std::make_shared<interfaces::game::model::SecondaryGameInfo>();
            info->secondaryGameId(reader.text("SecondaryGameId"));
            info->name(reader.text("Name"));
            info->type(reader.text("Type"));
            info->currency(reader.text("Currency"));
            // The whole text must be a number: "5" gives 5, "5EUR" gives NaN and an absent limit
            // gives 0.
            info->maxBetAmount(reader.wholeNumber("MaxBetAmount"));
            model->addSecondaryGameInfo(std::move(info));
        }
        if (model->secondaryGameInfos()) {
            logger().fine("Secondary game infos: " + std::to_string(model->secondaryGameInfos()->size()));
        }
        return model;
    });
}

} // namespace client::game::msg
