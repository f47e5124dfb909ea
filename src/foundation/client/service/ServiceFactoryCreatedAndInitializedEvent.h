#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"

#include <memory>

namespace client::service {

// A factory for a separate server is connected, keyed and initialized.
class ServiceFactoryCreatedAndInitializedEvent : public event::BaseEvent {
public:
    static constexpr const char* CREATED_AND_INITIALIZED = "CREATED_AND_INITIALIZED";

    explicit ServiceFactoryCreatedAndInitializedEvent(
        std::shared_ptr<interfaces::service::IServiceFactory> createdServiceFactory)
        : BaseEvent(CREATED_AND_INITIALIZED), _createdServiceFactory(std::move(createdServiceFactory)) {}

    const std::shared_ptr<interfaces::service::IServiceFactory>& CreatedServiceFactory() const {
        return _createdServiceFactory;
    }

    std::string className() const override { return "ServiceFactoryCreatedAndInitializedEvent"; }

private:
    std::shared_ptr<interfaces::service::IServiceFactory> _createdServiceFactory;
};

} // namespace client::service
