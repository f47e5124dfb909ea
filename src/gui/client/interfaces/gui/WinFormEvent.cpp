/*
 * Forwards type and flags to BaseEvent; the result fields keep their in-class defaults.
 */
#include "gui/client/interfaces/gui/WinFormEvent.h"

namespace client::interfaces::gui {

WinFormEvent::WinFormEvent(const std::string& type, bool bubbles, bool cancelable)
    : BaseEvent(type, bubbles, cancelable) {}

} // namespace client::interfaces::gui
