#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The status by which the server ends a session.
class SessionStatusModel : public platform::Object {
public:
    std::string status;

    std::string className() const override { return "SessionStatusModel"; }
};

using SessionStatusModelPtr = std::shared_ptr<SessionStatusModel>;

} // namespace client::interfaces::general::model
