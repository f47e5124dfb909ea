/*
 * Routes what a service dispatches: a BaseEvent goes to the factory's event services together with
 * the service itself, and anything else goes to the service's own listeners. When the event
 * services cannot be reached, the listeners still get the event directly.
 */
#include "foundation/client/service/BaseService.h"

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/logging/Logger.h"

namespace client::service {

namespace {

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.service.BaseService");
    return *instance;
}

} // namespace

BaseService::BaseService(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : _serviceFactory(serviceFactory) {}

bool BaseService::dispatchEvent(const platform::events::EventPtr& event) {
    const auto serviceEvent = std::dynamic_pointer_cast<event::BaseEvent>(event);
    if (!serviceEvent) {
        dispatchOnSuper(event);
        return false;
    }
    // Looked up at every delivery: a factory that forgot its event services gives the new ones.
    const auto factory = Factory();
    const auto eventServices = factory ? factory->getEventServices() : nullptr;
    // Empty while no shared_ptr owns the service, as during its construction; such an event takes
    // the fallback below.
    const auto self = std::dynamic_pointer_cast<IBaseService>(weak_from_this().lock());
    if (!eventServices || !self) {
        logger().warning("No event services to deliver " + serviceEvent->Type() +
                         "; it goes to the service's listeners alone");
        dispatchOnSuper(event);
        return false;
    }
    eventServices->addEvent(serviceEvent, self);
    return true;
}

bool BaseService::dispatchOnSuper(const platform::events::EventPtr& event) {
    // The qualified call skips the override above; a virtual call would send a BaseEvent back to
    // the event services.
    return EventDispatcher::dispatchEvent(event);
}

} // namespace client::service
