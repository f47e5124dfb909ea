#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::user::model {

// The result of a framework login. statusCode is one of the login status codes ("OK",
// "ALREADY_LOGGEDIN", "AUTHENTICATION_FAILED" ...); a loginId of "-1" means nobody is logged in.
class LoginDataModel : public platform::Object {
public:
    std::string username;
    std::string loginId;
    std::string statusCode;
    std::string name;
    std::string surname;

    std::string className() const override { return "LoginDataModel"; }
};

using LoginDataModelPtr = std::shared_ptr<LoginDataModel>;

} // namespace client::interfaces::user::model
