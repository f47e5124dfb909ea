/*
 * Decides which received commands become messages for a service. parseWithTable builds the message
 * by command name and hands it to checkMessage, which has matchAnswer pair a response with its
 * waiting request. Accepting a matched response changes state: the request leaves the command
 * queue and is kept as the last match.
 */
#include "comm/client/protocol/ProtocolManager.h"

#include "comm/client/interfaces/util/protocol/ICommandMsg.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/queue/CommandQueue.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"

namespace client::protocol {

namespace {

using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.protocol.ProtocolManager");
    return *instance;
}

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

// The local name of the first command of the first service element; "" without one.
std::string commandNameOf(const interfaces::util::protocol::IMessage& message) {
    const auto services = message.getMessage().elements();
    if (services.empty()) {
        return {};
    }
    const auto commands = services.front().elements();
    return commands.empty() ? std::string() : commands.front().localName();
}

} // namespace

// The base accepts no command; a derived manager overrides this to get messages through.
IMessagePtr ProtocolManager::parseMessage(const platform::xml::Node& /*command*/) {
    return nullptr;
}

bool ProtocolManager::checkMessage(const IMessagePtr& message) {
    // With retry off, nothing is matched: the queue and the last match stay as they are, and even
    // a null message is accepted.
    if (!settings::VariableHolder::getInstance().messageRetry()) {
        return true;
    }
    const bool accepted = matchAnswer(message);
    if (logger().isFineEnabled()) {
        logger().fine("checkMessage finished with " + flagText(accepted));
    }
    return accepted;
}

bool ProtocolManager::matchAnswer(const IMessagePtr& message) {
    if (!message || !std::dynamic_pointer_cast<interfaces::util::protocol::ICommandMsg>(message)) {
        logger().fine("Message is not CommandMsg or is invalid");
        return false;
    }
    const double commandId = message->getCommandId();
    const auto commandType = message->getCommandType();
    // Messages that are not responses pass without touching the queue or the last match, as does
    // an envelope without a command, whose type is none. A replayed answer passes this way only
    // when the scope is active and the message itself is marked as restored.
    if (commandType != msg::Message::MESSAGE_TYPE_RESPONSE ||
        (RestoreReplayScope::active() && message->isRestore())) {
        return true;
    }
    // A missing CommandId also reads as 0 and is matched by name, while NaN is not equal to 0 and
    // goes to the lookup by id.
    if (commandId == 0) {
        return matchTypedAnswer(*message);
    }
    // Assigned even when nothing is found, so a miss by id clears the last match, unlike a miss by
    // name.
    _lastResponseCommand = queue::CommandQueue::getInstance()->removeCommandFromQueue(commandId);
    return _lastResponseCommand != nullptr;
}

// A typed command goes out with CommandId 0 and is answered so; its answer is the command of
// the same name. Any other answer without an id matches nothing and leaves the last match.
bool ProtocolManager::matchTypedAnswer(const interfaces::util::protocol::IMessage& message) {
    const auto name = commandNameOf(message);
    auto removed =
        name.empty() ? nullptr : queue::CommandQueue::getInstance()->removeTypedCommandFromQueue(name);
    if (!removed) {
        return false;
    }
    _lastResponseCommand = std::move(removed);
    return true;
}

IMessagePtr ProtocolManager::parseWithTable(const MessageTable& table, const platform::xml::Node& command) {
    const auto name = command.localName();
    const auto messageClass = table.find(name);
    // An unknown name is refused before checkMessage runs, so it cannot take a request out of the
    // queue.
    if (messageClass == table.end()) {
        logger().warning("Unknown element " + name);
        return nullptr;
    }
    // The message has to be built first, since the check reads its id and type through it.
    const auto message = messageClass->second(command);
    const bool accepted = checkMessage(message);
    if (logger().isFineEnabled()) {
        logger().fine("MsgOk flag is " + flagText(accepted));
    }
    return accepted ? message : nullptr;
}

} // namespace client::protocol
