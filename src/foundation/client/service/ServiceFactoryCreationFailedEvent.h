#pragma once

#include "platform/events/Event.h"

#include <string>

namespace client::service {

// A factory for a separate server could not be made ready; reason says at which step.
class ServiceFactoryCreationFailedEvent : public platform::events::Event {
public:
    static constexpr const char* CREATION_FAILED = "CREATION_FAILED";

    explicit ServiceFactoryCreationFailedEvent(std::string reason)
        : Event(CREATION_FAILED), _reason(std::move(reason)) {}

    const std::string& reason() const { return _reason; }

    std::string className() const override { return "ServiceFactoryCreationFailedEvent"; }

private:
    std::string _reason;
};

} // namespace client::service
