/*
 * Builds the login request and reads the login result. The request takes its three attributes from
 * the model in the constructor, and the result is copied field by field into a new model whenever
 * getLoginDataModel is called.
 */
#include "session/client/user/msg/LoginUserMsg.h"

#include "foundation/logging/Logger.h"

#include <stdexcept>

namespace client::user::msg {

namespace {

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.user.msg.LoginDataMsg");
    return *instance;
}

} // namespace

// The model is checked before a command is created, so a null pointer ends in an exception and not
// in a partly built message. Unlike the registration, this constructor logs none of the values.
LoginUserMsg::LoginUserMsg(const std::shared_ptr<interfaces::user::model::LoginUserModel>& model) {
    if (!model) {
        throw std::invalid_argument("no login to send");
    }
    auto command = newCommand(LOGIN_USER_MESSAGE_TYPE);
    command.setAttribute(LOGIN_USER_USERNAME, textOrNull(model->username));
    command.setAttribute(LOGIN_USER_PASSWORD, textOrNull(model->password));
    command.setAttribute(LOGIN_USER_SWITCH, flagText(model->switchUser));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

interfaces::user::model::LoginDataModelPtr LoginDataMsg::getLoginDataModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(LOGIN_DATA_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::user::model::LoginDataModel>();
        model->username = text(command, LOGIN_DATA_USERNAME);
        model->name = text(command, LOGIN_DATA_NAME);
        model->surname = text(command, LOGIN_DATA_SURNAME);
        model->loginId = text(command, LOGIN_DATA_ID);
        // The status code stays text and is not checked here; interpreting it is left to the
        // caller.
        model->statusCode = text(command, LOGIN_DATA_LOGIN_STATUS_CODE);
        return model;
    });
}

} // namespace client::user::msg
