#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IBaseService.h"

#include <memory>

namespace client::event {

// A queued event with the service that raised it.
class EventHolder {
public:
    EventHolder(BaseEventPtr event, const std::shared_ptr<interfaces::service::IBaseService>& service);

    const BaseEventPtr& getEvent() const { return _event; }
    // None when the service is gone meanwhile.
    std::shared_ptr<interfaces::service::IBaseService> getService() const { return _service.lock(); }
    // The event's own Timestamp.
    double getTimestamp() const { return _event->Timestamp(); }
    void setTimestamp(double timestamp) { _event->setTimestamp(timestamp); }

private:
    BaseEventPtr _event;
    // The service owns the path to the queue (factory, event services), so the queue only
    // looks back at it.
    std::weak_ptr<interfaces::service::IBaseService> _service;
};

using EventHolderPtr = std::shared_ptr<EventHolder>;

} // namespace client::event
