/*
 * Builds the registration request from a CreateUserModel in its constructor. The fixed fields
 * become attributes and the free profile items become child elements, and the command attributes
 * are added last.
 */
#include "session/client/user/msg/CreateUserMsg.h"

#include "foundation/logging/Logger.h"

#include <stdexcept>

namespace client::user::msg {

namespace {

using interfaces::user::model::CreateUserModel;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.user.msg.CreateUserMsg");
    return *instance;
}

// Recognises the password by its name in userProfileList, so renaming that entry would let the
// value through to the log.
bool isPassword(std::size_t field) {
    return std::string(CreateUserModel::userProfileList[field]) == "password";
}

} // namespace

CreateUserMsg::CreateUserMsg(const std::shared_ptr<CreateUserModel>& model) {
    if (!model) {
        throw std::invalid_argument("no registration to send");
    }
    auto command = newCommand(CREATE_USER_MESSAGE_TYPE);
    // The field index runs through three parallel tables: the member pointer, the log name and the
    // XML attribute name. Their entries must stay in the same order.
    for (std::size_t field = 0; field < CreateUserModel::userProfileFields.size(); ++field) {
        const auto& value = (*model).*CreateUserModel::userProfileFields[field];
        logger().fine(std::string("Field ") + CreateUserModel::userProfileList[field] + ": " +
                      (isPassword(field) ? "***" : textOrNull(value)));
        if (value != "") {
            command.setAttribute(CreateUserModel::userProfileListXMLAtributes[field], textOrNull(value));
        }
    }
    auto profile = command.appendElement(UserProfileMsg::USER_PROFILE_MESSAGE_TYPE);
    // Each item's name becomes an element name and its value the text, so "City" with "Brno" gives
    // a City element containing Brno.
    for (const auto& [name, value] : model->userProfile()) {
        profile.appendElement(name).appendText(value);
    }
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
}

} // namespace client::user::msg
