/*
 * Takes the first element under the service element as the received command and gives readers one
 * shared logger.
 */
#include "client/chat/msg/ChatServiceMsg.h"

#include <stdexcept>

namespace client::chat::msg {

platform::xml::Node ChatServiceMsg::receivedCommand() const {
    const auto commands = serviceElement().elements();
    // Calling front() on an empty list would be undefined, hence the exception.
    if (commands.empty()) {
        throw std::runtime_error("the message holds no command");
    }
    return commands.front();
}

logging::Logger& ChatServiceMsg::readerLog() const {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.chat.msg.ChatServiceMsg");
    return *instance;
}

} // namespace client::chat::msg
