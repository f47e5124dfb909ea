/*
 * Builds the request that bans a user and reads the server's answer to it. The request is written
 * completely in the constructor, with the model's kind of ban translated by banKind, while the
 * answer is parsed on demand inside guardedRead.
 */
#include "session/client/user/msg/BanUserMsg.h"

#include "foundation/logging/Logger.h"
#include "session/client/general/msg/ReadingRules.h"

#include <stdexcept>

namespace client::user::msg {

namespace {

using general::msg::ReadingRules;
using interfaces::user::model::BanUserModel;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.user.msg.BanUserResponseMsg");
    return *instance;
}

} // namespace

// Compares the whole text with the model's two named kinds, so an unknown or empty type falls
// through to "COMPLETE", the widest kind, and is not rejected.
std::string BanUserMsg::banKind(const std::string& type) {
    if (type == BanUserModel::BAN_CHAT) {
        return "CHAT";
    }
    if (type == BanUserModel::BAN_VOICE) {
        return "CHAT_VOICE";
    }
    return "COMPLETE";
}

BanUserMsg::BanUserMsg(const std::shared_ptr<BanUserModel>& model) {
    if (!model) {
        throw std::invalid_argument("no ban to send");
    }
    auto command = newCommand(BAN_USER_MESSAGE_TYPE);
    command.setAttribute("UserId", std::to_string(model->Id));
    command.setAttribute("Type", banKind(model->Type));
    command.setAttribute("Content", flagText(model->BanFromContent));
    // The value -1 stands for no configured content, so the attribute is left out; 0 is still
    // written as "0".
    if (model->ConfiguredContentId != -1) {
        command.setAttribute("ConfiguredContentId", std::to_string(model->ConfiguredContentId));
    }
    command.setAttribute("ValidFor", std::to_string(model->Duration));
    // An unset reason and an empty one are treated alike: the attribute is omitted.
    if (model->Reason && !model->Reason->empty()) {
        command.setAttribute("Reason", *model->Reason);
    }
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

std::shared_ptr<interfaces::user::model::BanUserResponseModel>
BanUserResponseMsg::getBanUserResponseModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(BAN_USER_RESPONSE_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::user::model::BanUserResponseModel>();
        model->Id = ReadingRules::wholeNumber(text(command, "UserId"));
        model->Status = text(command, "BanUserStatus");
        model->EmailSent = ReadingRules::flag(text(command, "EmailSent"));
        model->Disconnected = ReadingRules::flag(text(command, "UserDisconnected"));
        // Logged after all four fields are set, so the line shows the complete answer.
        logger().fine(model->toString());
        return model;
    });
}

} // namespace client::user::msg
