/*
 * Reads and writes the XML envelope of a message through one fixed path: the root's first element
 * is the service, and that element's first element is the command. The command accessors find
 * their node anew on each call through firstCommand, which logs when there is none, while
 * isRestore takes the same path silently. The user guid sits on the root and so needs no command.
 * Parameters are encoded by appendMethodParametersToMessage and decoded by getParams, and both
 * sides depend on the same three type names.
 */
#include "comm/client/protocol/msg/Message.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "platform/number/WholeNumber.h"

#include <algorithm>
#include <cctype>

namespace client::protocol::msg {

namespace {

using interfaces::util::model::NamedParameter;

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.protocol.msg.Message");
    return *instance;
}

std::string upperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Children that are not elements, such as whitespace text between tags, are passed over, so an
// indented envelope reads like a compact one.
std::optional<platform::xml::Node> firstElement(const platform::xml::Node& parent) {
    for (const auto& child : parent.children()) {
        if (child.isElement()) {
            return child;
        }
    }
    return std::nullopt;
}

// Quiet lookup: none when the root has no service or the service has no command. Setters write
// through the returned node, so they rely on it referring to the envelope's own element.
std::optional<platform::xml::Node> commandOf(const platform::xml::Node& root) {
    const auto service = firstElement(root);
    return service ? firstElement(*service) : std::nullopt;
}

// Text form for the "Value" attribute. A null becomes the text "null" and a flag "true" or
// "false"; both travel as "String", so getParams gives them back as texts, not as a null or a
// flag.
std::string valueText(const platform::ObjectPtr& value) {
    if (!value) {
        return "null";
    }
    if (const auto number = std::dynamic_pointer_cast<platform::Number>(value)) {
        return platform::number::toString(number->value());
    }
    if (const auto flag = std::dynamic_pointer_cast<platform::Flag>(value)) {
        return flag->value() ? "true" : "false";
    }
    if (const auto text = std::dynamic_pointer_cast<platform::Text>(value)) {
        return text->value();
    }
    return value->className();
}

// The type is compared exactly, so any name other than "Int" and "Decimal", even "int", yields a
// text with the value unchanged.
platform::ObjectPtr convertParam(const std::string& type, const std::string& value) {
    if (type == Message::GENERIC_PARAM_TYPE_INT) {
        return std::make_shared<platform::Number>(platform::number::toInt32(value));
    }
    if (type == Message::GENERIC_PARAM_TYPE_DECIMAL) {
        return std::make_shared<platform::Number>(platform::number::toNumber(value));
    }
    return std::make_shared<platform::Text>(value);
}

} // namespace

Message::Message() : _message(platform::xml::Node::createElement(MESSAGE_MESSAGE_TYPE)) {}

std::optional<platform::xml::Node> Message::firstCommand() const {
    auto command = commandOf(_message);
    if (!command) {
        logger().severe("Error parsing XML: the envelope holds no command");
    }
    return command;
}

// A result of 0 can mean an id of 0, a command without the attribute, or no command at all;
// callers cannot tell these apart.
double Message::getCommandId() const {
    const auto command = firstCommand();
    if (!command) {
        return 0;
    }
    const auto id = command->attribute(MESSAGE_COMMAND_ID);
    return id ? platform::number::toNumber(*id) : 0;
}

// None means there is no command; an empty string means the command exists but carries no type.
std::optional<std::string> Message::getCommandType() const {
    const auto command = firstCommand();
    if (!command) {
        return std::nullopt;
    }
    return command->attribute(MESSAGE_COMMAND_TYPE).value_or("");
}

void Message::setCommandRetry(int retry) {
    if (auto command = firstCommand()) {
        command->setAttribute(MESSAGE_COMMAND_RETRY, std::to_string(retry));
    }
}

void Message::setUserGuid(const std::string& guid) {
    _message.setAttribute(MESSAGE_USER_GUID, guid);
}

// Uses commandOf rather than firstCommand, so asking an envelope that has no command yet writes no
// SEVERE line.
bool Message::isRestore() const {
    const auto command = commandOf(_message);
    if (!command) {
        return false;
    }
    // Several "Restore" children never read as one "true".
    const auto marks = command->elements(RESTORE_TYPE);
    return marks.size() == 1 && upperCase(marks.front().text()) == "TRUE";
}

bool Message::toBool(const std::string& text) {
    return upperCase(text) == "TRUE";
}

// A null fails the cast and so counts as "String". For numbers, 5 gives "Int", 2.5 gives
// "Decimal", and 3000000000 also gives "Decimal" because it exceeds 2147483647.
std::string Message::getProtocolTypeFromObject(const platform::ObjectPtr& value) {
    const auto number = std::dynamic_pointer_cast<platform::Number>(value);
    if (!number) {
        return GENERIC_PARAM_TYPE_STRING;
    }
    return platform::number::isInt32(number->value()) ? GENERIC_PARAM_TYPE_INT : GENERIC_PARAM_TYPE_DECIMAL;
}

void Message::appendMethodParametersToMessage(const std::shared_ptr<platform::List>& params,
                                              platform::xml::Node command) {
    if (!params) {
        return;
    }
    for (const auto& item : params->items()) {
        // A missing item has no encoding; it is left out rather than sent as a guess.
        if (!item) {
            continue;
        }
        const auto named = std::dynamic_pointer_cast<NamedParameter>(item);
        // The null test above covers the item, not the value inside a named one: a named null is
        // still sent, as "String" with the text "null".
        const auto& value = named ? named->value() : item;
        auto parameter = command.appendElement(GENERIC_PARAM);
        parameter.setAttribute(GENERIC_PARAM_TYPE, getProtocolTypeFromObject(value));
        parameter.setAttribute(GENERIC_PARAM_VALUE, valueText(value));
        if (named) {
            parameter.setAttribute(GENERIC_PARAM_NAME, named->key());
        }
    }
}

std::vector<platform::ObjectPtr>
Message::getParams(const std::vector<platform::xml::Node>& parameterElements) {
    std::vector<platform::ObjectPtr> params;
    for (const auto& element : parameterElements) {
        if (!element.isElement()) {
            continue;
        }
        // A missing and an empty "Type" are treated alike. For "Value" the two differ, since only
        // a missing attribute skips the element.
        const auto type = element.attribute(GENERIC_PARAM_TYPE).value_or("");
        if (type.empty()) {
            logger().finer("Param does not have defined type. Ignoring...");
            continue;
        }
        const auto value = element.attribute(GENERIC_PARAM_VALUE);
        if (!value) {
            logger().finer("Param does not have defined value. Ignoring...");
            continue;
        }
        auto converted = convertParam(type, *value);
        // An empty name counts as no name. Type "Int", value "5" and name "bet" give a
        // NamedParameter of "bet" and 5; without the name the bare number is added.
        const auto name = element.attribute(GENERIC_PARAM_NAME).value_or("");
        if (name.empty()) {
            params.push_back(std::move(converted));
        } else {
            params.push_back(std::make_shared<NamedParameter>(name, std::move(converted)));
        }
    }
    return params;
}

} // namespace client::protocol::msg
