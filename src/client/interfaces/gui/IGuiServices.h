#pragma once

#include "platform/events/EventDispatcher.h"

namespace client::interfaces::gui {

// The GUI service object that the host builds and sets into a factory; a plain event dispatcher.
class IGuiServices : public virtual platform::events::EventDispatcher {};

} // namespace client::interfaces::gui
