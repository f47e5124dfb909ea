#pragma once

#include "foundation/logging/events/PropertyChangeEvent.h"
#include "platform/events/Event.h"

namespace logging {

// What the log manager tells about each reading of the logging configuration file.
class IPropertyChangeListener {
public:
    virtual ~IPropertyChangeListener() = default;
    // The file was read and applied.
    virtual void onPropertyRead(const events::PropertyChangeEvent& event) = 0;
    // The file could not be loaded or used.
    virtual void onPropertyReadingError(const platform::events::EventPtr& event) = 0;
    // Access to the file was refused.
    virtual void onPropertySecurityError(const platform::events::EventPtr& event) = 0;
};

} // namespace logging
