#pragma once

#include <memory>

namespace client::interfaces::event {
class IEventServices;
}
namespace client::interfaces::general {
class IGeneralServices;
}
namespace client::interfaces::transport {
class ITransportServices;
}

namespace client::interfaces::service {

// Everything that belongs to one connection to a game server; each service is made on its
// first request and the same instance is given for every later one.
class IServiceFactory {
public:
    virtual ~IServiceFactory() = default;

    virtual std::shared_ptr<event::IEventServices> getEventServices() = 0;
    virtual std::shared_ptr<transport::ITransportServices> getTransportService() = 0;
    virtual std::shared_ptr<general::IGeneralServices> getGeneralService() = 0;
};

} // namespace client::interfaces::service
