#pragma once

#include "session/client/interfaces/user/model/CreateUserModel.h"
#include "session/client/user/msg/UserServiceMsg.h"

#include <memory>

namespace client::user::msg {

// The names of the registration's profile element; only the element name is written.
struct UserProfileMsg {
    static constexpr const char* USER_PROFILE_MESSAGE_TYPE = "UserProfile";
    static constexpr const char* USER_PROFILE_USERNAME = "Username";
    static constexpr const char* USER_PROFILE_CULTURE = "Culture";
    static constexpr const char* USER_PROFILE_DESCRIPTION = "Description";
    static constexpr const char* USER_PROFILE_ITEM_NAME = "Name";
    static constexpr const char* USER_PROFILE_ITEM_VALUE = "Value";
};

// A registration: each profile field that is not empty as its attribute, in the model's order,
// then one "UserProfile" child holding the free profile items. A plain request.
class CreateUserMsg : public UserServiceMsg {
public:
    static constexpr const char* CREATE_USER_MESSAGE_TYPE = "CreateUser";

    // Throws for a missing model.
    explicit CreateUserMsg(const std::shared_ptr<interfaces::user::model::CreateUserModel>& model);
};

} // namespace client::user::msg
