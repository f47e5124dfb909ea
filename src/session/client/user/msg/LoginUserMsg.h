#pragma once

#include "session/client/interfaces/user/model/LoginDataModel.h"
#include "session/client/interfaces/user/model/LoginUserModel.h"
#include "session/client/user/msg/UserServiceMsg.h"

#include <memory>

namespace client::user::msg {

// A framework login: "Username", "Password" and "Switch", then the command attributes. The
// password travels only inside the payload, which the transport encrypts once a key is agreed.
class LoginUserMsg : public UserServiceMsg {
public:
    static constexpr const char* LOGIN_USER_MESSAGE_TYPE = "LoginUser";
    static constexpr const char* LOGIN_USER_USERNAME = "Username";
    static constexpr const char* LOGIN_USER_PASSWORD = "Password";
    static constexpr const char* LOGIN_USER_SWITCH = "Switch";

    // Throws for a missing model.
    explicit LoginUserMsg(const std::shared_ptr<interfaces::user::model::LoginUserModel>& model);
};

// The login result the server sends.
class LoginDataMsg : public UserServiceMsg {
public:
    static constexpr const char* LOGIN_DATA_MESSAGE_TYPE = "LoginData";
    static constexpr const char* LOGIN_DATA_USERNAME = "Username";
    static constexpr const char* LOGIN_DATA_NAME = "Name";
    static constexpr const char* LOGIN_DATA_SURNAME = "Surname";
    static constexpr const char* LOGIN_DATA_ID = "Id";
    static constexpr const char* LOGIN_DATA_LOGIN_STATUS_CODE = "LoginStatusCode";

    explicit LoginDataMsg(const platform::xml::Node& command) : UserServiceMsg(command) {}

    // Every field as text, "" when absent; none when the answer cannot be read.
    interfaces::user::model::LoginDataModelPtr getLoginDataModel() const;
};

} // namespace client::user::msg
