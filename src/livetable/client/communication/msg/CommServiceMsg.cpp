/*
 * Builds a method call as one "CommMessage" command, with the method name set first, then the
 * numbering and the parameters, and reads the same two things back from a received command.
 */
#include "livetable/client/communication/msg/CommServiceMsg.h"

namespace client::communication::msg {

CommServiceMsg::CommServiceMsg(const std::string& methodName, const std::string& commandType,
                               const std::shared_ptr<platform::List>& params)
    : ServiceCommandMsg(COMM_SERVICE_MESSAGE_TYPE, std::nullopt) {
    auto command = newCommand(COMM_SERVICE_COMM_MESSAGE);
    command.setAttribute(COMM_SERVICE_METHOD_NAME, methodName);
    addCommandIdAndType(command, commandType);
    appendParameters(params, command);
}

std::string CommServiceMsg::methodName() const {
    return text(receivedCommand(), COMM_SERVICE_METHOD_NAME);
}

std::shared_ptr<platform::List> CommServiceMsg::params() const {
    // The list is made anew on each call, so two calls never share one.
    return std::make_shared<platform::List>(getParams(receivedCommand().elements()));
}

} // namespace client::communication::msg
