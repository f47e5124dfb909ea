/*
 * Holds the event strongly but its service weakly, so waiting in a queue does not prolong the
 * service's life.
 */
#include "foundation/client/event/EventHolder.h"

namespace client::event {

EventHolder::EventHolder(BaseEventPtr event,
                         const std::shared_ptr<interfaces::service::IBaseService>& service)
    : _event(std::move(event)), _service(service) {}

} // namespace client::event
