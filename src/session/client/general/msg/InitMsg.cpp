/*
 * Writes an InitModel as an "Init" command, all within the constructor. Session ids, content ids
 * and the play-for-fun flag are written every time; the remaining attributes appear only when the
 * model has a value for them, so their absence carries meaning.
 */
#include "session/client/general/msg/InitMsg.h"

#include "platform/number/NumberText.h"

#include <stdexcept>

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.general.msg.InitMsg");
    return *instance;
}

} // namespace

InitMsg::InitMsg(const std::shared_ptr<interfaces::general::model::InitModel>& model) {
    // Checked before the model is first used; the exception leaves the constructor, so no message
    // object comes into being.
    if (!model) {
        throw std::invalid_argument("no Init to send");
    }
    logger().fine("Model is set...");
    using platform::number::toString;
    auto command = newCommand(INIT_MESSAGE_TYPE);
    command.setAttribute(INIT_MESSAGE_CONTENT_SESSION_ID, textOrNull(model->contentSessionId()));
    command.setAttribute(INIT_MESSAGE_LOGIN_SESSION_ID, textOrNull(model->loginSessionId()));
    command.setAttribute(INIT_MESSAGE_CONTENT_ID, toString(model->contentId()));
    command.setAttribute(INIT_MESSAGE_CONFIGURED_CONTENT_ID, toString(model->configuredContentId()));
    command.setAttribute(INIT_MESSAGE_GROUP_CONTENT_ID, toString(model->contentGroupId()));
    command.setAttribute(INIT_MESSAGE_PLAY_FOR_FUN, model->PlayForFun() ? "true" : "false");
    // -1 stands for "not set" here and for the tournament id below. Any other number is written, 0
    // included.
    if (model->egmId() != -1) {
        command.setAttribute(INIT_MESSAGE_EGM_ID, toString(model->egmId()));
    }
    if (model->TournamentId() != -1) {
        command.setAttribute(INIT_MESSAGE_TOURNAMENT_ID, toString(model->TournamentId()));
    }
    // Tested for presence, not content: an empty text that is present is still written.
    if (model->PositionId()) {
        command.setAttribute(INIT_MESSAGE_POSITION_ID, *model->PositionId());
    }
    if (model->ExternalGameId()) {
        command.setAttribute(INIT_MESSAGE_EXTERNAL_GAME_ID, *model->ExternalGameId());
    }
    // Written only when true, unlike PlayForFun, which is sent as "false" too.
    if (model->IsRestore()) {
        command.setAttribute(INIT_MESSAGE_IS_RESTORE_REQUEST, "true");
    }
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::general::msg
