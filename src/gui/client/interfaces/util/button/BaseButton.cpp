#include "gui/client/interfaces/util/button/BaseButton.h"

#include "platform/input/MouseEvent.h"

namespace client::interfaces::util::button {

using platform::input::MouseEvent;

BaseButton::BaseButton(bool textOnButton) : _textOnButton(textOnButton) {}

BaseButton::~BaseButton() = default;

void BaseButton::setUp() {
    setButtonMode(true);
    setUseHandCursor(true);
    setMouseChildren(false);
    _buttonEnabled = getChildByName("buttonEnabled");
    _buttonSelected = getChildByName("buttonSelected");
    _buttonDisabled = getChildByName("buttonDisabled");
    _buttonMouseOver = getChildByName("buttonMouseOver");
    _buttonTextField = std::dynamic_pointer_cast<platform::display::TextField>(getChildByName("text_txt"));
    if (_buttonTextField) {
        _buttonTextField->setMouseEnabled(false);
    }
    enableButton();
}

void BaseButton::hideALL() {
    for (const auto& part : {_buttonEnabled, _buttonSelected, _buttonDisabled, _buttonMouseOver,
                             std::static_pointer_cast<platform::display::DisplayObject>(_buttonTextField)}) {
        if (part && part->parent().get() == this) {
            removeChild(part);
        }
    }
}

void BaseButton::setText(const std::string& text) {
    if (_textOnButton && _buttonTextField) {
        _buttonTextField->setText(text);
    }
}

void BaseButton::enableButton() {
    _pointerHandlers.clear();
    _pointerHandlers.add(*this, MouseEvent::MOUSE_DOWN, [this](const auto&) { buttonDown(); });
    _pointerHandlers.add(*this, MouseEvent::MOUSE_UP, [this](const auto&) { buttonUp(); });
    _pointerHandlers.add(*this, MouseEvent::MOUSE_OVER, [this](const auto&) { buttonMouseOver(); });
    _pointerHandlers.add(*this, MouseEvent::MOUSE_OUT, [this](const auto&) { buttonMouseOut(); });
    setUseHandCursor(true);
    showState(_buttonEnabled);
}

void BaseButton::disableButton() {
    _pointerHandlers.clear();
    setUseHandCursor(false);
    showState(_buttonDisabled);
}

void BaseButton::buttonUp() {
    if (_buttonEnabled && _buttonMouseOver) {
        showState(_buttonMouseOver);
    }
}

void BaseButton::buttonDown() {
    if (_buttonSelected) {
        showState(_buttonSelected);
    }
}

void BaseButton::buttonMouseOver() {
    if (_buttonMouseOver) {
        showState(_buttonMouseOver);
    }
}

void BaseButton::buttonMouseOut() {
    if (_buttonEnabled) {
        showState(_buttonEnabled);
    }
}

void BaseButton::showState(const platform::display::DisplayObjectPtr& state) {
    hideALL();
    if (state) {
        addChild(state);
    }
    if (_textOnButton && _buttonTextField) {
        addChild(_buttonTextField);
    }
}

} // namespace client::interfaces::util::button
