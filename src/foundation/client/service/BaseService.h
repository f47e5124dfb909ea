#pragma once

#include "foundation/client/interfaces/service/IBaseService.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace logging {
class Logger;
}

namespace client::service {

// The base of every service whose events go through its factory's event services. A BaseEvent
// it dispatches is announced there with "ResponseReceive" before its own listeners see it; any
// other event goes straight to its listeners.
class BaseService : public virtual platform::events::EventDispatcher,
                    public interfaces::service::IBaseService {
public:
    explicit BaseService(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    // True when the event went through the event services.
    bool dispatchEvent(const platform::events::EventPtr& event) override;
    bool dispatchOnSuper(const platform::events::EventPtr& event) override;

    // None once the factory is gone.
    std::shared_ptr<interfaces::service::IServiceFactory> Factory() const { return _serviceFactory.lock(); }

    std::string className() const override { return "BaseService"; }

private:
    // The factory owns its services, so a service only looks back at it.
    std::weak_ptr<interfaces::service::IServiceFactory> _serviceFactory;
};

} // namespace client::service
