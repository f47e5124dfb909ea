/*
 * Links a service to its factory's transport in both directions: registration and sending go out,
 * handle takes commands in. Exceptions derived from std::exception that arise in send and handle
 * end there as log entries, so callers learn of a failure only from the log or, for handle, from
 * the returned info.
 */
#include "session/client/session/ServiceTransport.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "foundation/client/util/MaskedMessageText.h"

#include <exception>
#include <stdexcept>

namespace client::session {

void ServiceTransport::registerHandler(
    const std::shared_ptr<interfaces::service::IServiceFactory>& factory, const std::string& serviceId,
    const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler, logging::Logger& logger,
    bool batch) {
    const auto transport = factory ? factory->getTransportService() : nullptr;
    if (transport) {
        transport->registerMessageHandler(serviceId, handler, batch);
    } else {
        logger.severe("No transport to register " + serviceId + " with; it will hear no answer");
    }
}

void ServiceTransport::send(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                            const std::string& operation,
                            const std::function<interfaces::util::protocol::IMessagePtr()>& build,
                            logging::Logger& logger) {
    try {
        // The transport is checked before build runs, so without one no message is made and no
        // command id is used up.
        const auto transport = factory ? factory->getTransportService() : nullptr;
        if (!transport) {
            throw std::runtime_error("no transport");
        }
        if (const auto message = build()) {
            transport->sendMessage(message);
        }
    } catch (const std::exception& error) {
        logger.severe(operation + ": the command is not sent: " + error.what());
    }
}

interfaces::transport::msg::MessageHandlerInfoPtr ServiceTransport::handle(
    const platform::xml::Node& command, protocol::IProtocolManager& manager,
    const std::function<client::event::BaseEventPtr(const interfaces::util::protocol::IMessagePtr&)>&
        eventFor,
    service::BaseService& service, logging::Logger& logger) {
    auto info = std::make_shared<interfaces::transport::msg::MessageHandlerInfo>();
    try {
        const auto message = manager.parseMessage(command);
        // Stored before eventFor runs, so if that throws, the warning below can still show the
        // message's text.
        info->message(message);
        if (const auto event = eventFor(message)) {
            // The timestamp is set before dispatching because listeners may read it during the
            // dispatch.
            event->setTimestamp(message->getCommandId());
            service.dispatchEvent(event);
            // Reached only when dispatchEvent returns. If it throws, the command counts as not
            // handled and the warning follows the SEVERE entry.
            info->handled(true);
        }
    } catch (const std::exception& error) {
        logger.severe(std::string("Error handling a command: ") + error.what());
    }
    if (!info->handled()) {
        logUnhandled(*info, logger);
    }
    return info;
}

void ServiceTransport::logUnhandled(const interfaces::transport::msg::MessageHandlerInfo& info,
                                    logging::Logger& logger) {
    // When parsing itself failed the info holds no message, and the text reads "null".
    logger.warning(
        "Could not handle the message: " +
        util::MaskedMessageText::of(info.message() ? info.message()->getMessage().toXmlString() : "null"));
}

} // namespace client::session
