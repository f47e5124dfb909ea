/*
 * Builds the command part of a service message and reads it back. The constructor appends the
 * service element to the envelope and keeps its node; commands are then placed under that node and
 * looked up there. The element has to exist before a received command can be added, hence the
 * member initializer.
 */
#include "session/client/session/ServiceCommandMsg.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "foundation/client/util/Utils.h"

#include <stdexcept>

namespace client::session {

ServiceCommandMsg::ServiceCommandMsg(const std::string& serviceElement,
                                     const std::optional<platform::xml::Node>& command)
    : _serviceElement(getMessage().appendElement(serviceElement)) {
    if (command) {
        addCommandToServiceMessage(*command);
    }
}

void ServiceCommandMsg::addCommandToServiceMessage(platform::xml::Node command) {
    _serviceElement.appendChild(command);
}

// Each call draws a new command id, so call it once per command.
void ServiceCommandMsg::addCommandIdAndType(platform::xml::Node command, const std::string& commandType) {
    command.setAttribute(MESSAGE_COMMAND_ID, std::to_string(util::Utils::commandId()));
    command.setAttribute(MESSAGE_COMMAND_TYPE, commandType);
    command.setAttribute(MESSAGE_COMMAND_RETRY, std::to_string(MESSAGE_COMMAND_RETRY_FALSE));
    addCommandToServiceMessage(command);
}

platform::xml::Node ServiceCommandMsg::newCommand(const std::string& name) {
    return _serviceElement.appendElement(name);
}

// With several commands of the same name the first in document order wins.
platform::xml::Node ServiceCommandMsg::commandElement(const std::string& name) const {
    const auto commands = _serviceElement.elements(name);
    if (commands.empty()) {
        throw std::runtime_error("the message holds no " + name + " command");
    }
    return commands.front();
}

platform::xml::Node ServiceCommandMsg::receivedCommand() const {
    const auto commands = _serviceElement.elements();
    if (commands.empty()) {
        throw std::runtime_error("the message holds no command");
    }
    return commands.front();
}

void ServiceCommandMsg::appendParameters(const std::shared_ptr<platform::List>& params,
                                         platform::xml::Node command) {
    if (!params) {
        return;
    }
    // The whole list is checked before anything is written: if the third of three entries is
    // missing, the throw comes while the command still has none of them. An entry that is not a
    // NamedParameter only has to be present.
    for (const auto& entry : params->items()) {
        const auto named = std::dynamic_pointer_cast<interfaces::util::model::NamedParameter>(entry);
        if (!entry || (named && !named->value())) {
            throw std::invalid_argument("a generic parameter without a value cannot be sent");
        }
    }
    appendMethodParametersToMessage(params, command);
}

// Missing and empty stay distinct: no text gives "null", an empty text gives "".
std::string ServiceCommandMsg::textOrNull(const std::optional<std::string>& text) {
    return text.value_or("null");
}

} // namespace client::session
