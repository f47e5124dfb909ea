/*
 * Stands in for the service factory in tests: transport and general services are whatever the test
 * assigned, null until then, while event services are made on first request and kept.
 */
#pragma once

#include "client/event/EventServices.h"
#include "client/interfaces/general/IGeneralServices.h"
#include "client/interfaces/service/IServiceFactory.h"
#include "client/interfaces/transport/ITransportServices.h"

#include <memory>

namespace client::testing {

// A service factory that hands out what a test put into it, and its own event services.
class ServiceFactoryDouble : public interfaces::service::IServiceFactory,
                             public std::enable_shared_from_this<ServiceFactoryDouble> {
public:
    std::shared_ptr<interfaces::event::IEventServices> getEventServices() override {
        if (!eventServices) {
            // The event services get a shared pointer to this factory, so the double must itself
            // be owned by a shared_ptr; otherwise shared_from_this throws. A test that sets
            // eventServices beforehand gets its own object back.
            eventServices = std::make_shared<event::EventServices>(shared_from_this());
        }
        return eventServices;
    }
    std::shared_ptr<interfaces::transport::ITransportServices> getTransportService() override {
        return transport;
    }
    std::shared_ptr<interfaces::general::IGeneralServices> getGeneralService() override { return general; }

    std::shared_ptr<event::EventServices> eventServices;
    std::shared_ptr<interfaces::transport::ITransportServices> transport;
    std::shared_ptr<interfaces::general::IGeneralServices> general;
};

} // namespace client::testing
