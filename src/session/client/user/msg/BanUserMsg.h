#pragma once

#include "session/client/interfaces/user/model/BanUserModel.h"
#include "session/client/interfaces/user/model/BanUserResponseModel.h"
#include "session/client/user/msg/UserServiceMsg.h"

#include <memory>
#include <string>

namespace client::user::msg {

// A ban: "UserId", "Type" (the protocol's kind of ban), "Content", "ConfiguredContentId" unless
// it is -1, "ValidFor" and "Reason" unless it is empty, then the command attributes.
class BanUserMsg : public UserServiceMsg {
public:
    static constexpr const char* BAN_USER_MESSAGE_TYPE = "BanUser";

    // Throws for a missing model.
    explicit BanUserMsg(const std::shared_ptr<interfaces::user::model::BanUserModel>& model);

    // "CHAT", "CHAT_VOICE" or, for any other text, "COMPLETE".
    static std::string banKind(const std::string& type);
};

// The server's verdict on a ban.
class BanUserResponseMsg : public UserServiceMsg {
public:
    static constexpr const char* BAN_USER_RESPONSE_MESSAGE_TYPE = "BanUserResponse";

    explicit BanUserResponseMsg(const platform::xml::Node& command) : UserServiceMsg(command) {}

    // None when the answer cannot be read.
    std::shared_ptr<interfaces::user::model::BanUserResponseModel> getBanUserResponseModel() const;
};

} // namespace client::user::msg
