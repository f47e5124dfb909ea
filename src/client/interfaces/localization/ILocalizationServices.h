#pragma once

#include "platform/events/EventDispatcher.h"

namespace client::interfaces::localization {

// The first localization service (trans-unit text files); a plain event dispatcher.
class ILocalizationServices : public virtual platform::events::EventDispatcher {};

} // namespace client::interfaces::localization
