/*
 * Implements the result object that a message handler gives back, with accessors that also trace
 * each call to the log. A new object has no message and counts as not handled, so a handler has to
 * set both to report success.
 */
#include "comm/client/interfaces/transport/msg/MessageHandlerInfo.h"

#include "foundation/logging/Logger.h"

namespace client::interfaces::transport::msg {

namespace {

logging::Logger& logger() {
    // The static pointer keeps the logger alive, so the returned reference stays valid between
    // calls.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.interfaces.transport.msg.MessageHandlerInfo");
    return *instance;
}

} // namespace

MessageHandlerInfo::MessageHandlerInfo() {
    logger().fine("MessageHandlerInfo constructor");
}

const util::protocol::IMessagePtr& MessageHandlerInfo::message() const {
    logger().finer("get message");
    return _message;
}

void MessageHandlerInfo::message(util::protocol::IMessagePtr message) {
    logger().finer("set message");
    _message = std::move(message);
}

bool MessageHandlerInfo::handled() const {
    logger().finer("get handled");
    return _handled;
}

void MessageHandlerInfo::handled(bool handled) {
    logger().finer("set handled");
    _handled = handled;
}

} // namespace client::interfaces::transport::msg
