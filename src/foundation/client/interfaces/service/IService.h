#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace client::interfaces::service {

// A protocol service: an event source that knows the name of its element in the message
// envelope. The dispatcher is a virtual base so that a service can also derive from BaseService.
class IService : public virtual platform::events::EventDispatcher {
public:
    // "GeneralServices", "GameServices", ...: the service's element in the envelope.
    virtual std::string getServiceId() const = 0;
};

} // namespace client::interfaces::service
