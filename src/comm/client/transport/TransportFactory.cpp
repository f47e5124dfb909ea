/*
 * Builds a new transport for each request and, while message retry is on, registers the command
 * queue as its send handler. The constructor is public, so a flag raised only inside getInstance
 * tells the one allowed construction from others. provideToServiceFactories stores a callback that
 * goes through getInstance, so the factory is made on first use.
 */
#include "comm/client/transport/TransportFactory.h"

#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/TransportType.h"
#include "comm/client/transport/http/HttpTransportService.h"
#include "comm/client/transport/socket/SocketTransportService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"

#include <stdexcept>

namespace client::transport {

namespace {

bool instantiating = false;

} // namespace

TransportFactory& TransportFactory::getInstance() {
    static TransportFactory& instance = []() -> TransportFactory& {
        // The flag must be up before the inner static is constructed, or the constructor throws.
        // The outer static makes this lambda run once.
        instantiating = true;
        static TransportFactory factory;
        instantiating = false;
        return factory;
    }();
    return instance;
}

TransportFactory::TransportFactory() {
    if (!instantiating) {
        throw std::logic_error(
            "Error: Instantiation failed: Use TransportFactory.getInstance() instead of new.");
    }
}

interfaces::transport::ITransportServicesPtr TransportFactory::getTransportService(const std::string& type) {
    interfaces::transport::ITransportServicesPtr transport;
    if (type == TransportType::HTTP) {
        transport = std::make_shared<http::HttpTransportService>();
    } else {
        transport = std::make_shared<socket::SocketTransportService>();
    }
    // Read at each call, so a changed setting affects only transports built afterwards.
    if (settings::VariableHolder::getInstance().messageRetry()) {
        transport->registerSendMessageHandler(queue::CommandQueue::getInstance());
    }
    return transport;
}

void TransportFactory::provideToServiceFactories() {
    service::ServiceCreators::instance().transport = [](const std::string& type) {
        return getInstance().getTransportService(type);
    };
}

} // namespace client::transport
