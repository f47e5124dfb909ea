/*
 * Turns the answer to a declined secondary game into a model. Parameters and offers both end up in
 * the model's generic parameters instead of separate fields: the getter adds the command's own
 * parameters first, then one entry per offer. The same helper fills the parameters of the answer
 * and of each offer.
 */
#include "session/client/game/msg/SecondaryGameRejectedResponseMsg.h"

#include "session/client/game/msg/AnswerReader.h"
#include "session/client/interfaces/game/model/SecondaryGameInfo.h"

namespace client::game::msg {

namespace {

using interfaces::game::model::SecondaryGameInfo;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SecondaryGameRejectedResponseMsg");
    return *instance;
}

// Every "Parameter" child as a named text entry: its Type is not looked at and none is skipped.
void addUntypedParams(const platform::xml::Node& parent,
                      interfaces::general::model::GenericParamsModel& into) {
    // An absent Name or Value is read as "", so such an entry is still added.
    for (const auto& element : parent.elements(GameParamsMsg::GENERIC_PARAMETER_ELEMENT)) {
        const AnswerReader reader(element);
        into.AddNamedParameter(reader.text("Name"), std::make_shared<platform::Text>(reader.text("Value")));
    }
}

// Reads one offer with its own parameters nested inside it.
std::shared_ptr<SecondaryGameInfo> offer(const platform::xml::Node& element) {
    const AnswerReader reader(element);
    auto info = std::make_shared<SecondaryGameInfo>();
    info->currency(reader.text("Currency"));
    info->secondaryGameId(reader.text("SecondaryGameId"));
    info->name(reader.text("Name"));
    info->type(reader.text("Type"));
    // Unlike the credits below, these amounts must be wholly numeric: "7.5" gives 7.5, "7.5EUR"
    // gives NaN and an absent one gives 0.
    info->possibleWinAmount(reader.wholeNumber("PossibleWinAmount"));
    info->maxBetAmount(reader.wholeNumber("MaxBetAmount"));
    // The list is set before it is filled; setting it after addUntypedParams would replace the
    // entries just added.
    info->params(std::make_shared<platform::List>());
    addUntypedParams(element, *info);
    return info;
}

} // namespace

SecondaryGameRejectedResponseMsg::SecondaryGameRejectedResponseMsg(const platform::xml::Node& command)
    : GameParamsMsg(SECONDARY_GAME_REJECTED_RESPONSE_MESSAGE_TYPE, MESSAGE_TYPE_RESPONSE, nullptr, command) {}

std::shared_ptr<interfaces::game::model::SecondaryGameRejectedResponseModel>
SecondaryGameRejectedResponseMsg::getSecondaryGameRejectedResponsModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(SECONDARY_GAME_REJECTED_RESPONSE_MESSAGE_TYPE);
        const AnswerReader reader(command);
        auto model = std::make_shared<interfaces::game::model::SecondaryGameRejectedResponseModel>();
        model->gameId(reader.text("GameId"));
        model->gameState(reader.text("GameState"));
        model->currency(reader.text("Currency"));
        model->finalCredits(reader.leadingNumber("FinalCredits"));
        // Bound by reference so that the entries go into the model's own parameters and not into a
        // copy.
        auto& params = *model->genericParams();
        addUntypedParams(command, params);
        for (const auto& element : command.elements("SecondaryGameInfo")) {
            // Every offer is added under the same name, so code that reads these entries must not
            // take the name as unique.
            params.AddNamedParameter("SecondaryGameInfo", offer(element));
        }
        return model;
    });
}

} // namespace client::game::msg
