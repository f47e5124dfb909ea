#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/interfaces/util/protocol/IMessage.h"
#include "comm/client/protocol/IProtocolManager.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "foundation/logging/Logger.h"

#include <functional>
#include <memory>
#include <string>

namespace client::session {

// What every session service does with its factory's transport: register itself as the handler
// of its envelope element, and send the commands it builds without letting a failure escape.
class ServiceTransport {
public:
    // Without a transport the service hears no answer; that is logged at SEVERE. A batch handler
    // is given each incoming message whole.
    static void registerHandler(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                                const std::string& serviceId,
                                const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                                logging::Logger& logger, bool batch = false);
    // Builds the command and sends it; no transport or a failing build is logged at SEVERE under
    // the operation's name and nothing is sent. A build that gives none sends nothing.
    static void send(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                     const std::string& operation,
                     const std::function<interfaces::util::protocol::IMessagePtr()>& build,
                     logging::Logger& logger);
    // Reads a command the server sent: the message the manager parses is kept in the result, the
    // event that eventFor makes of it gets the command's CommandId as its Timestamp and is raised
    // on the service. A command no event comes of is logged as not handled; no failure escapes.
    static interfaces::transport::msg::MessageHandlerInfoPtr
    handle(const platform::xml::Node& command, protocol::IProtocolManager& manager,
           const std::function<client::event::BaseEventPtr(const interfaces::util::protocol::IMessagePtr&)>&
               eventFor,
           service::BaseService& service, logging::Logger& logger);
    // The warning for a command that was not handled, with the message's text, ids masked.
    static void logUnhandled(const interfaces::transport::msg::MessageHandlerInfo& info,
                             logging::Logger& logger);
};

} // namespace client::session
