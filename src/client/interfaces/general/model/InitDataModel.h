#pragma once

#include "platform/Object.h"

#include <optional>
#include <string>

namespace client::interfaces::general::model {

// What the server's InitData answer says about the session it opened.
class InitDataModel : public platform::Object {
public:
    std::optional<std::string> contentSessionStatus;
    std::optional<std::string> contentSessionId;
    std::optional<std::string> loginSessionStatus;
    std::optional<std::string> serverVersion;

    std::string className() const override { return "InitDataModel"; }
};

} // namespace client::interfaces::general::model
