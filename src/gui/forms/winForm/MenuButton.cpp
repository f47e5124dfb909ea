/*
 * Builds the menu button and switches it between its two looks by toggling the visibility of named
 * children. Enabling and disabling also change the pointer handlers and the hand cursor, and these
 * follow the state even when a look is missing.
 */
#include "gui/forms/winForm/MenuButton.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/skin/WinFormReskinEnum.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "platform/input/MouseEvent.h"

namespace forms::winform {

using platform::input::MouseEvent;

std::shared_ptr<MenuButton> MenuButton::create() {
    auto button = WinFormLibrary::drawn<MenuButton>();
    button->setUp(client::interfaces::skin::WinFormReskinEnum::MENU_BUTTON);
    // Both looks lie in the clip together, so "disable" is hidden at the start to leave the
    // enabled look showing.
    if (auto look = button->getChildByName("disable")) {
        look->setVisible(false);
    }
    return button;
}

bool MenuButton::hasLooks() const {
    if (getChildByName("normalUp") && getChildByName("disable")) {
        return true;
    }
    logging::Logger::getLogger("net.Lumora.online.common.components.winForm.MenuButton")
        ->warning("MenuButton dynamic property not defined.");
    return false;
}

void MenuButton::enableButton() {
    // Cleared first, so that enabling twice does not register the hover handlers twice.
    _pointerHandlers.clear();
    _pointerHandlers.add(*this, MouseEvent::MOUSE_OVER, [this](const auto&) { buttonMouseOver(); });
    _pointerHandlers.add(*this, MouseEvent::MOUSE_OUT, [this](const auto&) { buttonMouseOut(); });
    if (hasLooks()) {
        getChildByName("normalUp")->setVisible(true);
        getChildByName("disable")->setVisible(false);
    }
    setUseHandCursor(true);
}

void MenuButton::disableButton() {
    // Without the handlers a disabled button no longer reacts to hovering.
    _pointerHandlers.clear();
    if (hasLooks()) {
        getChildByName("normalUp")->setVisible(false);
        getChildByName("disable")->setVisible(true);
    }
    setUseHandCursor(false);
}

} // namespace forms::winform
