#pragma once

#include "comm/client/interfaces/util/protocol/ICommandMsg.h"
#include "comm/client/protocol/msg/ServiceMsg.h"
#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>

namespace client::testing {

// A service message class as the session services write them: the constructor places the
// service element and, for a received command, the command under it; addCommandIdAndType
// stamps and places an outgoing one. Ids come from a counter of the test's choosing.
class CommandMsgDouble : public protocol::msg::ServiceMsg, public interfaces::util::protocol::ICommandMsg {
public:
    explicit CommandMsgDouble(const std::string& serviceId,
                              const std::optional<platform::xml::Node>& received = std::nullopt,
                              double groupId = 0)
        : _service(getMessage().appendElement(serviceId)), _groupId(groupId) {
        if (received) {
            _service.appendChild(*received);
        }
    }

    // An outgoing command with the given id and type.
    static std::shared_ptr<CommandMsgDouble> outgoing(const std::string& serviceId,
                                                      const std::string& command, double id,
                                                      const std::string& type, double groupId = 0) {
        auto message = std::make_shared<CommandMsgDouble>(serviceId, std::nullopt, groupId);
        message->_nextId = id;
        message->addCommandIdAndType(platform::xml::Node::createElement(command), type);
        return message;
    }

    void addCommandIdAndType(platform::xml::Node command, const std::string& commandType) override {
        command.setAttribute(MESSAGE_COMMAND_ID, std::to_string(static_cast<long long>(_nextId)));
        command.setAttribute(MESSAGE_COMMAND_TYPE, commandType);
        command.setAttribute(MESSAGE_COMMAND_RETRY, std::to_string(MESSAGE_COMMAND_RETRY_FALSE));
        _command = _service.appendChild(command);
    }
    void addCommandToServiceMessage(platform::xml::Node command) override {
        _command = _service.appendChild(command);
    }

    double getGroupId() const override { return _groupId; }
    // The placed command, which later additions go into.
    platform::xml::Node command() const { return *_command; }

    using Message::appendMethodParametersToMessage;
    using Message::getProtocolTypeFromObject;
    using Message::toBool;

private:
    platform::xml::Node _service;
    std::optional<platform::xml::Node> _command;
    double _groupId;
    double _nextId = 1;
};

// A message class that is not a command: refused by matching, never queued.
class PlainMsgDouble : public protocol::msg::ServiceMsg {
public:
    explicit PlainMsgDouble(const platform::xml::Node& received) {
        getMessage().appendElement("GameServices").appendChild(received);
    }
};

} // namespace client::testing
