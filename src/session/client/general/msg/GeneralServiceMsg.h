#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>
#include <string>

namespace client::general::msg {

// The base of every message of the general service, under its "GeneralServices" element.
// Commands are of group 0 unless a class says otherwise.
class GeneralServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* GENERAL_SERVICE_MESSAGE_TYPE = "GeneralServices";
    static constexpr const char* GENERIC_PARAMETER_ELEMENT = "Parameter";

    // A received command is copied under "GeneralServices".
    explicit GeneralServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(GENERAL_SERVICE_MESSAGE_TYPE, command) {}

    platform::xml::Node getGeneralServiceMessage() const { return serviceElement(); }
};

} // namespace client::general::msg
