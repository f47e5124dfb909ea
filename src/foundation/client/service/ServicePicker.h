#pragma once

#include "foundation/client/interfaces/service/IServiceFactory.h"

#include <memory>
#include <string>

namespace client::service {

// Gives the service factory for a game's connection, named by the startup class text of the
// server's launch configuration.
class ServicePicker {
public:
    static constexpr const char* SERVICE_FACTORY = "ServiceFactory";

    // A new ServiceFactory for every call; a request other than "ServiceFactory" is logged.
    static std::shared_ptr<interfaces::service::IServiceFactory> getService(const std::string& request);
};

} // namespace client::service
