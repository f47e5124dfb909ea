#pragma once

#include "platform/Object.h"

#include <optional>
#include <string>

namespace client::interfaces::user::model {

// The content of a login command.
class LoginUserModel : public platform::Object {
public:
    std::optional<std::string> username;
    std::optional<std::string> password;
    bool switchUser = false;

    std::string className() const override { return "LoginUserModel"; }
};

} // namespace client::interfaces::user::model
