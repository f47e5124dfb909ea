#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"

#include <string>

namespace client::transport {

// Builds the transport of a service factory for the configured kind and puts the command queue
// in front of it while message retry is on. One instance in the process.
class TransportFactory {
public:
    static TransportFactory& getInstance();
    // Only getInstance may make it; any other construction throws std::logic_error "Error:
    // Instantiation failed: Use TransportFactory.getInstance() instead of new."
    TransportFactory();
    TransportFactory(const TransportFactory&) = delete;
    TransportFactory& operator=(const TransportFactory&) = delete;

    // "HTTP" (exactly) gives the HTTP transport, any other text the socket transport; keeps
    // no reference to it.
    interfaces::transport::ITransportServicesPtr getTransportService(const std::string& type);

    // Makes every service factory of the process build its transport here.
    static void provideToServiceFactories();
};

} // namespace client::transport
