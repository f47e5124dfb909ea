#pragma once

#include "platform/events/EventDispatcher.h"

namespace client::interfaces::localization {

// The schema-driven localization service; its events go through the event services.
class ILocalizationServices2 : public virtual platform::events::EventDispatcher {};

} // namespace client::interfaces::localization
