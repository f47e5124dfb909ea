#include "gui/client/interfaces/gui/event/ContentConfigurationEvent.h"

namespace client::interfaces::gui::event {

ContentConfigurationEvent::ContentConfigurationEvent(const std::string& type, bool bubbles, bool cancelable)
    : BaseEvent(type, bubbles, cancelable) {}

std::string ContentConfigurationEvent::toString() const {
    return "ContentConfigurationEvent. Type = " + type() + ", itemsCount = " + std::to_string(_itemsCount) +
           ", itemsLoaded = " + std::to_string(_itemsLoaded) +
           ", currentItemName = " + _currentItemName.value_or("null");
}

} // namespace client::interfaces::gui::event
