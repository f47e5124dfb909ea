#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace client::interfaces::util::button {

// A clip button: its state graphics are its children "buttonEnabled", "buttonSelected",
// "buttonDisabled" and "buttonMouseOver" (any may be missing), its label the text field
// "text_txt". The button itself is always the pointer target.
class BaseButton : public platform::display::MovieClip {
public:
    // The button id the message box reports when the button is pressed.
    std::string id;
    bool _textOnButton;

    ~BaseButton() override;

    virtual void hideALL();
    virtual void setText(const std::string& text);
    virtual void enableButton();
    virtual void disableButton();

    std::string className() const override { return "BaseButton"; }

protected:
    explicit BaseButton(bool textOnButton = true);
    // Finds the state graphics among the children the subclass has drawn, then enables the button.
    void setUp();

    virtual void buttonUp();
    virtual void buttonDown();
    virtual void buttonMouseOver();
    virtual void buttonMouseOut();

    void showState(const platform::display::DisplayObjectPtr& state);

    platform::display::DisplayObjectPtr _buttonEnabled;
    platform::display::DisplayObjectPtr _buttonSelected;
    platform::display::DisplayObjectPtr _buttonDisabled;
    platform::display::DisplayObjectPtr _buttonMouseOver;
    std::shared_ptr<platform::display::TextField> _buttonTextField;
    platform::events::Subscriptions _pointerHandlers;
};

} // namespace client::interfaces::util::button
