/*
 * Sets up the GeneralServices element inside the message and places commands under it, either
 * handed in whole or made there by newCommand(). Derived messages fill a command with children and
 * then have its id, type and retry mark set. For reading, commandElement() finds a command by name
 * and text() its attributes.
 */
#include "client/general/msg/GeneralServiceMsg.h"

#include "client/interfaces/util/model/NamedParameter.h"
#include "client/util/Utils.h"

#include <stdexcept>

namespace client::general::msg {

GeneralServiceMsg::GeneralServiceMsg(const std::optional<platform::xml::Node>& command)
    : _generalServices(getMessage().appendElement(GENERAL_SERVICE_MESSAGE_TYPE)) {
    if (command) {
        addCommandToServiceMessage(*command);
    }
}

void GeneralServiceMsg::addCommandToServiceMessage(platform::xml::Node command) {
    _generalServices.appendChild(command);
}

void GeneralServiceMsg::addCommandIdAndType(platform::xml::Node command, const std::string& commandType) {
    command.setAttribute(MESSAGE_COMMAND_ID, std::to_string(util::Utils::commandId()));
    command.setAttribute(MESSAGE_COMMAND_TYPE, commandType);
    command.setAttribute(MESSAGE_COMMAND_RETRY, std::to_string(MESSAGE_COMMAND_RETRY_FALSE));
    addCommandToServiceMessage(command);
}

platform::xml::Node GeneralServiceMsg::newCommand(const std::string& name) {
    return _generalServices.appendElement(name);
}

platform::xml::Node GeneralServiceMsg::commandElement(const std::string& name) const {
    const auto commands = _generalServices.elements(name);
    if (commands.empty()) {
        // A std::exception, so a read run through guardedRead() logs it and gives an empty result.
        throw std::runtime_error("the message holds no " + name + " command");
    }
    return commands.front();
}

std::string GeneralServiceMsg::text(const platform::xml::Node& element, const std::string& name) {
    return element.attribute(name).value_or("");
}

void GeneralServiceMsg::appendParameters(const std::shared_ptr<platform::List>& params,
                                         platform::xml::Node command) {
    // A null list counts as no parameters and leaves the command as it is.
    if (!params) {
        return;
    }
    for (const auto& entry : params->items()) {
        const auto named = std::dynamic_pointer_cast<interfaces::util::model::NamedParameter>(entry);
        // Entries of other types need only be non-null; a NamedParameter must also hold a value.
        // The whole list is checked before anything is written, so a refused list leaves no
        // half-filled command.
        if (!entry || (named && !named->value())) {
            throw std::invalid_argument("a generic parameter without a value cannot be sent");
        }
    }
    appendMethodParametersToMessage(params, command);
}

// Only an unset text becomes the word "null"; one that is set but empty is sent empty.
std::string GeneralServiceMsg::textOrNull(const std::optional<std::string>& text) {
    return text.value_or("null");
}

} // namespace client::general::msg
