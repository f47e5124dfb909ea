#include "gui/client/interfaces/gui/event/KeyboardInputEvent.h"

#include "foundation/logging/Logger.h"

namespace client::interfaces::gui::event {

KeyboardInputEvent::KeyboardInputEvent(std::shared_ptr<platform::input::KeyboardEvent> originalEvent)
    : Event(KEYBOARD_INPUT_EVENT), _originalEvent(std::move(originalEvent)) {
    logging::Logger::getLogger("net.Lumora.online.client.interfaces.gui.event.KeyboardInputEvent")
        ->fine("ctor invoked");
}

} // namespace client::interfaces::gui::event
