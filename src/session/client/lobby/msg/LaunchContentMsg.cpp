/*
 * Builds the launch request from a model: the content attributes are set first, then
 * addCommandIdAndType completes the command as a complex request.
 */
#include "session/client/lobby/msg/LaunchContentMsg.h"

#include "platform/number/NumberText.h"

#include <stdexcept>

namespace client::lobby::msg {

LaunchContentMsg::LaunchContentMsg(
    const std::shared_ptr<interfaces::lobby::model::LaunchContentModel>& model) {
    // Checked before the first dereference; throwing here means the message object never comes
    // into being.
    if (!model) {
        throw std::invalid_argument("no content to launch");
    }
    using platform::number::toString;
    auto command = newCommand(LAUNCH_GAME_MESSAGE_TYPE);
    command.setAttribute(LAUNCH_GAME_CONTENT_ID, toString(model->content));
    command.setAttribute(LAUNCH_GAME_CONFIGURED_CONTENT_ID, toString(model->configuredContentId));
    command.setAttribute(LAUNCH_GAME_GROUP_CONTENT_ID, toString(model->groupContentId));
    // Written as the lowercase words "true" and "false", since attributes hold text.
    command.setAttribute(LAUNCH_GAME_ONLY_FOR_FAKE, model->OnlyForFake ? "true" : "false");
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::lobby::msg
