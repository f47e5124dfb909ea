#include "gui/client/interfaces/gui/event/ToolbarEvent.h"

namespace client::interfaces::gui::event {

ToolbarEvent::ToolbarEvent(const std::string& type, bool bubbles, bool cancelable)
    : BaseEvent(type, bubbles, cancelable) {}

std::shared_ptr<ToolbarEvent> ToolbarEvent::clone() const {
    auto copy = std::make_shared<ToolbarEvent>(type(), bubbles(), cancelable());
    copy->_dataType = _dataType;
    copy->_dataValue = _dataValue;
    return copy;
}

} // namespace client::interfaces::gui::event
