#pragma once

#include "session/client/interfaces/user/model/SetAvatarModel.h"
#include "session/client/user/msg/UserServiceMsg.h"

#include <memory>
#include <string>

namespace client::user::msg {

// The choice of an avatar: "PredefinedAvatarId" and "Type", one "AvatarPart" per part in list
// order, then the command attributes.
class SetAvatarMsg : public UserServiceMsg {
public:
    static constexpr const char* SET_AVATAR_MESSAGE_TYPE = "SetAvatar";

    // Throws for a missing model.
    explicit SetAvatarMsg(const std::shared_ptr<interfaces::user::model::SetAvatarModel>& model);
};

// The server's status for an avatar choice.
class SetAvatarResponseMsg : public UserServiceMsg {
public:
    static constexpr const char* SET_AVATAR_RESPONSE_MESSAGE_TYPE = "SetAvatarResponse";

    explicit SetAvatarResponseMsg(const platform::xml::Node& command) : UserServiceMsg(command) {}

    // "" when "Status" is absent.
    std::string getStatus() const;
};

} // namespace client::user::msg
