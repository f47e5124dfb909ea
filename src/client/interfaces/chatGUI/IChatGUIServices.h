#pragma once

#include "platform/events/EventDispatcher.h"

namespace client::interfaces::chatGUI {

// The chat GUI service, which hosts an outside chat component.
class IChatGUIServices : public virtual platform::events::EventDispatcher {};

} // namespace client::interfaces::chatGUI
