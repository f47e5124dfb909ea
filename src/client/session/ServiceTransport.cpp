/*
 * Gives the session services two stateless helpers around their factory's transport. Both treat a
 * null factory like one without a transport, and both report trouble to the caller's own logger.
 */
#include "client/session/ServiceTransport.h"

#include "client/interfaces/transport/ITransportServices.h"

#include <exception>
#include <stdexcept>

namespace client::session {

void ServiceTransport::registerHandler(
    const std::shared_ptr<interfaces::service::IServiceFactory>& factory, const std::string& serviceId,
    const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler, logging::Logger& logger) {
    const auto transport = factory ? factory->getTransportService() : nullptr;
    if (transport) {
        transport->registerMessageHandler(serviceId, handler, false);
    } else {
        logger.severe("No transport to register " + serviceId + " with; it will hear no answer");
    }
}

void ServiceTransport::send(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                            const std::string& operation,
                            const std::function<interfaces::util::protocol::IMessagePtr()>& build,
                            logging::Logger& logger) {
    // The guard covers the build as well as the sending, for exceptions derived from
    // std::exception.
    try {
        const auto transport = factory ? factory->getTransportService() : nullptr;
        if (!transport) {
            // Thrown only to reach the catch below, so that all failures share one log line.
            throw std::runtime_error("no transport");
        }
        // The build runs after the transport check, so without a transport its side effects do not
        // happen either.
        if (const auto message = build()) {
            transport->sendMessage(message);
        }
    } catch (const std::exception& error) {
        logger.severe(operation + ": the command is not sent: " + error.what());
    }
}

} // namespace client::session
