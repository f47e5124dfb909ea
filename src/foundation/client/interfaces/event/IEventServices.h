#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IBaseService.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::event {

// Delivers the service events of one service factory: "ResponseReceive" on itself first, then
// the event on the service that raised it. Holds an optional one-at-a-time queue, off by default.
class IEventServices : public virtual platform::events::EventDispatcher {
public:
    virtual void addEvent(const client::event::BaseEventPtr& event,
                          const std::shared_ptr<service::IBaseService>& service) = 0;
    // Marks the current queued event as handled, which releases the next one.
    virtual void handleEventDone(const platform::events::EventPtr& event) = 0;
    virtual void enableQueue() = 0;
    virtual void disableQueue() = 0;
    // In strict mode only an event of the current event's type can mark it done.
    virtual void enableStrictMode() = 0;
    virtual void disableStrictMode() = 0;
    // Events waiting in the queue, not counting the one being executed.
    virtual std::int32_t pendingMessagesCount() const = 0;
    // Types on this list bypass the queue.
    virtual void addToDirectDispatchList(const std::string& type) = 0;
    virtual void removeFromDirectDispatchList(const std::string& type) = 0;
    virtual std::int32_t DirectDispatchListCount() const = 0;
};

} // namespace client::interfaces::event
