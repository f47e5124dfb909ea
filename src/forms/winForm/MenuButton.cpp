/*
 * Builds a button in code from two stacked panels and a label, then switches between its enabled
 * and disabled states. Both states find the panels by name, show one and hide the other, and set
 * the hand cursor to match. The mouse-over and mouse-out handlers exist only while the button is
 * enabled.
 */
#include "forms/winForm/MenuButton.h"

#include "forms/winForm/WinFormArt.h"
#include "logging/Logger.h"
#include "platform/input/MouseEvent.h"

namespace forms::winform {

using platform::input::MouseEvent;

std::shared_ptr<MenuButton> MenuButton::create() {
    auto button = std::make_shared<MenuButton>();
    auto up = WinFormArt::panel(WinFormArt::BUTTON_WIDTH, WinFormArt::BUTTON_HEIGHT, 0x1F3A68, 0xC9A227, 10);
    up->setName("normalUp");
    button->addChild(up);
    auto disabled =
        WinFormArt::panel(WinFormArt::BUTTON_WIDTH, WinFormArt::BUTTON_HEIGHT, 0x606060, 0x404040, 10);
    disabled->setName("disable");
    button->addChild(disabled);
    auto label = WinFormArt::textField(WinFormArt::BUTTON_TEXT_SIZE, true, WinFormArt::BUTTON_WIDTH,
                                       WinFormArt::BUTTON_HEIGHT);
    // Centres one text line of 1.25 times the font size: (40 - 16 * 1.25) / 2 puts the label at y
    // = 10.
    label->setY((WinFormArt::BUTTON_HEIGHT - WinFormArt::BUTTON_TEXT_SIZE * 1.25) / 2);
    button->addChild(label);
    button->setUp();
    // Both panels are at the same place and this one was added later, so it would cover the normal
    // look if left visible.
    if (auto look = button->getChildByName("disable")) {
        look->setVisible(false);
    }
    return button;
}

// Guards the unchecked lookups in enableButton and disableButton; when a panel is missing, the
// swap is skipped but handlers and cursor still change.
bool MenuButton::hasLooks() const {
    if (getChildByName("normalUp") && getChildByName("disable")) {
        return true;
    }
    logging::Logger::getLogger("net.Lumora.online.common.components.winForm.MenuButton")
        ->warning("MenuButton dynamic property not defined.");
    return false;
}

void MenuButton::enableButton() {
    // Dropping the old subscriptions first keeps repeated calls from registering the handlers
    // twice.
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
    _pointerHandlers.clear();
    if (hasLooks()) {
        getChildByName("normalUp")->setVisible(false);
        getChildByName("disable")->setVisible(true);
    }
    setUseHandCursor(false);
}

} // namespace forms::winform
