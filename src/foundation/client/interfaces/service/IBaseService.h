#pragma once

#include "platform/events/Event.h"

namespace client::interfaces::service {

// A service that can dispatch on itself past the event services.
class IBaseService {
public:
    virtual ~IBaseService() = default;

    // Dispatches the event on the service's own listeners; the platform dispatch's result.
    virtual bool dispatchOnSuper(const platform::events::EventPtr& event) = 0;
};

} // namespace client::interfaces::service
