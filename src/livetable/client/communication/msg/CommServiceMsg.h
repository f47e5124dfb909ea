#pragma once

#include "platform/Object.h"
#include "session/client/session/ServiceCommandMsg.h"

#include <memory>
#include <string>

namespace client::communication::msg {

// The one command of the method-call service, a call and its answer alike: "CommMessage" with
// the method's name and its "Parameter" elements, under "CommunicationServices". Of group 0,
// so several calls wait for their answers side by side.
class CommServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* COMM_SERVICE_MESSAGE_TYPE = "CommunicationServices";
    static constexpr const char* COMM_SERVICE_COMM_MESSAGE = "CommMessage";
    static constexpr const char* COMM_SERVICE_METHOD_NAME = "Method";
    static constexpr const char* COMM_SERVICE_PARAM = "Parameter";
    static constexpr const char* COMM_SERVICE_PARAM_TYPE = "Type";
    static constexpr const char* COMM_SERVICE_PARAM_TYPE_INT = "Int";
    static constexpr const char* COMM_SERVICE_PARAM_TYPE_STRING = "String";

    // A call to send: numbered with the command type, then one "Parameter" per entry in list
    // order. Throws for an entry, or a named entry's value, that is missing.
    CommServiceMsg(const std::string& methodName, const std::string& commandType,
                   const std::shared_ptr<platform::List>& params);
    // A received command, whatever its name.
    explicit CommServiceMsg(const platform::xml::Node& command)
        : ServiceCommandMsg(COMM_SERVICE_MESSAGE_TYPE, command) {}

    // The received command's "Method"; "" when it is missing.
    std::string methodName() const;
    // The received command's parameters from all its child elements; an element without "Type"
    // is left out.
    std::shared_ptr<platform::List> params() const;
};

} // namespace client::communication::msg
