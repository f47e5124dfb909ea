/*
 * Builds the request that chooses an avatar and reads the status of the answer.
 */
#include "session/client/user/msg/SetAvatarMsg.h"

#include <stdexcept>

namespace client::user::msg {

SetAvatarMsg::SetAvatarMsg(const std::shared_ptr<interfaces::user::model::SetAvatarModel>& model) {
    if (!model) {
        throw std::invalid_argument("no avatar to send");
    }
    auto command = newCommand(SET_AVATAR_MESSAGE_TYPE);
    command.setAttribute("PredefinedAvatarId", std::to_string(model->predefinedAvatarId));
    command.setAttribute("Type", textOrNull(model->avatarType));
    // An empty part list adds no children; parts 3 and 7 give two "AvatarPart" elements with
    // "PartId" 3 and 7.
    for (const auto part : model->avatarParts()) {
        command.appendElement("AvatarPart").setAttribute("PartId", std::to_string(part));
    }
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

std::string SetAvatarResponseMsg::getStatus() const {
    // Looks the command up itself and takes the first match, so an answer without this element
    // also gives "".
    const auto commands = serviceElement().elements(SET_AVATAR_RESPONSE_MESSAGE_TYPE);
    return commands.empty() ? "" : text(commands.front(), "Status");
}

} // namespace client::user::msg
