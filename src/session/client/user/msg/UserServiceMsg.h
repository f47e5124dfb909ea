#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>
#include <string>

namespace client::user::msg {

// The base of every message of the user service, under its "UserServices" element. Every command
// of the service is of group 0.
class UserServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* USER_SERVICE_MESSAGE_TYPE = "UserServices";

    // A received command is copied under "UserServices".
    explicit UserServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(USER_SERVICE_MESSAGE_TYPE, command) {}

    platform::xml::Node getUserServiceMessage() const { return serviceElement(); }

protected:
    static const char* flagText(bool value) { return value ? "true" : "false"; }
};

// Ends the framework login; a plain request without an answer.
class LogoutUserMsg : public UserServiceMsg {
public:
    static constexpr const char* USER_LOGOUT_MESSAGE_TYPE = "LogoutUser";

    LogoutUserMsg() { addCommandIdAndType(newCommand(USER_LOGOUT_MESSAGE_TYPE), MESSAGE_TYPE_REQUEST); }
};

// Asks for the avatar catalogue; answered by "Avatars".
class GetAvatarsMsg : public UserServiceMsg {
public:
    static constexpr const char* GET_AVATARS_MESSAGE_TYPE = "GetAvatars";

    GetAvatarsMsg() {
        addCommandIdAndType(newCommand(GET_AVATARS_MESSAGE_TYPE), MESSAGE_TYPE_COMPLEX_REQUEST);
    }
};

} // namespace client::user::msg
