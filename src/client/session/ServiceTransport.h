#pragma once

#include "client/interfaces/service/IServiceFactory.h"
#include "client/interfaces/transport/msg/IMessageHandler.h"
#include "client/interfaces/util/protocol/IMessage.h"
#include "logging/Logger.h"

#include <functional>
#include <memory>
#include <string>

namespace client::session {

// What every session service does with its factory's transport: register itself as the handler
// of its envelope element, and send the commands it builds without letting a failure escape.
class ServiceTransport {
public:
    // Without a transport the service hears no answer; that is logged at SEVERE.
    static void registerHandler(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                                const std::string& serviceId,
                                const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                                logging::Logger& logger);
    // Builds the command and sends it; no transport or a failing build is logged at SEVERE under
    // the operation's name and nothing is sent. A build that gives none sends nothing.
    static void send(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                     const std::string& operation,
                     const std::function<interfaces::util::protocol::IMessagePtr()>& build,
                     logging::Logger& logger);
};

} // namespace client::session
