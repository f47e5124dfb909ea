/*
 * Reports how a popup was closed. The constructor takes just the event type and flags, so the
 * sender fills in the result through the setters before dispatching; a listener otherwise sees the
 * defaults.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <optional>
#include <string>

namespace client::interfaces::gui {

// The dialog result: which button closed a popup of which message type.
class WinFormEvent : public client::event::BaseEvent {
public:
    // These are values for the constructor's type argument, separate from the pressed button's id.
    static inline const std::string FORM_CLOSED = "FormClosed";
    static inline const std::string FORM_YES = "Yes";
    static inline const std::string FORM_NO = "No";

    explicit WinFormEvent(const std::string& type, bool bubbles = false, bool cancelable = false);

    int MessageType() const { return _messageType; }
    void setMessageType(int messageType) { _messageType = messageType; }
    int OptionType() const { return _optionType; }
    void setOptionType(int optionType) { _optionType = optionType; }
    // An empty optional means no title was given, which differs from an empty title; passing
    // std::nullopt to the setter clears it.
    const std::optional<std::string>& Title() const { return _title; }
    void setTitle(std::optional<std::string> title) { _title = std::move(title); }
    const std::optional<std::string>& Message() const { return _message; }
    void setMessage(std::optional<std::string> message) { _message = std::move(message); }
    // The id of the pressed button, one of WinFormButtonIds.
    const std::optional<std::string>& PressedButtonName() const { return _pressedButtonName; }
    void setPressedButtonName(std::optional<std::string> name) { _pressedButtonName = std::move(name); }

    std::string className() const override { return "WinFormEvent"; }

private:
    // Defaults for an event whose sender sets neither: message type 4 and option type -1.
    int _messageType = 4;
    int _optionType = -1;
    std::optional<std::string> _title;
    std::optional<std::string> _message;
    std::optional<std::string> _pressedButtonName;
};

using WinFormEventPtr = std::shared_ptr<WinFormEvent>;

} // namespace client::interfaces::gui
