#pragma once

#include "platform/events/Event.h"

#include <string>

namespace client::interfaces::gui {

// Sent by a component loader on itself when a request ends without a component or picture,
// so that whoever queued the request can go on with the next one. The loaded callback is not
// called for such a request.
class ComponentLoadErrorEvent : public platform::events::Event {
public:
    static inline const std::string COMPONENT_LOAD_ERROR = "componentLoadError";

    ComponentLoadErrorEvent(std::string componentName, std::string text)
        : Event(COMPONENT_LOAD_ERROR), _componentName(std::move(componentName)), _text(std::move(text)) {}

    // The requested key; empty for an avatar.
    const std::string& componentName() const { return _componentName; }
    // Why the request failed, as logged.
    const std::string& text() const { return _text; }

    std::string className() const override { return "ComponentLoadErrorEvent"; }

private:
    std::string _componentName;
    std::string _text;
};

} // namespace client::interfaces::gui
