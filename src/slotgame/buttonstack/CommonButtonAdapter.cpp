/*
 * Turns a controller's clicks into calls of the current handler and maps the label onto an
 * optional text field.
 */
#include "slotgame/buttonstack/CommonButtonAdapter.h"

#include "platform/input/MouseEvent.h"

namespace buttonstack {

CommonButtonAdapter::CommonButtonAdapter(std::shared_ptr<ui::ButtonController> controller,
                                         std::shared_ptr<platform::display::TextField> field)
    : buttonController(std::move(controller)), textField(std::move(field)) {
    // Reads the member, as the argument has been moved from. The lambda holds this, so the adapter
    // must outlive the subscription.
    _clickListener.add(buttonController->mouseEventDispatcher(), platform::input::MouseEvent::CLICK,
                       [this](const platform::events::EventPtr&) { onClick(); });
}

std::optional<std::string> CommonButtonAdapter::label() const {
    if (!textField) {
        return std::nullopt;
    }
    return textField->text();
}

// None is written as the fallback text, so with a field label() still gives a string afterwards.
void CommonButtonAdapter::setLabel(const std::optional<std::string>& label) {
    if (textField) {
        textField->setText(label.value_or(""));
    }
}

void CommonButtonAdapter::onClick() {
    // A copy: the handler may replace itself, or remove the button, while it runs.
    const ClickHandler handler = _clickHandler;
    if (handler) {
        handler();
    }
}

} // namespace buttonstack
