/*
 * Makes the message box's buttons in two steps: create() gets a drawn button from WinFormLibrary,
 * then setUp() lays the skin graphic for the button's key over it. Without such a graphic the
 * drawn looks stay.
 */
#include "gui/forms/winForm/WinFormButton.h"

#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "gui/client/interfaces/skin/WinFormReskinEnum.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"

namespace forms::winform {

using client::interfaces::skin::WinFormReskinEnum;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;

void SkinnableButton::setUp(const std::string& skinKey) {
    BaseButton::setUp();
    const auto graphic = WinForm::skinGraphics(skinKey);
    if (!graphic) {
        return;
    }
    const auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(graphic);
    // The drawn enabled state leaves the display list before takeState can overwrite the pointer;
    // otherwise the old picture would stay on the button beneath the new one.
    if (_buttonEnabled && _buttonEnabled->parent().get() == this) {
        removeChild(_buttonEnabled);
    }
    // A graphic that is no container has no states or label to give, but its position still counts
    // below.
    if (skin) {
        takeState(*skin, "buttonEnabled", _buttonEnabled);
        takeState(*skin, "buttonSelected", _buttonSelected);
        takeState(*skin, "buttonMouseOver", _buttonMouseOver);
        takeState(*skin, "buttonDisabled", _buttonDisabled);
    }
    if (_buttonEnabled) {
        addChild(_buttonEnabled);
    }
    if (_buttonTextField) {
        // Added after the enabled state so that the label lies above it.
        addChild(_buttonTextField);
        const auto field =
            skin ? std::dynamic_pointer_cast<platform::display::TextField>(skin->getChildByName("text_txt"))
                 : nullptr;
        if (field) {
            // The field kept from here on is the one returned, so the mouse setting is made on
            // that one.
            _buttonTextField =
                client::interfaces::skin::ReskinUtil::replaceTextFieldSkin(_buttonTextField, field);
            _buttonTextField->setMouseEnabled(false);
        }
    }
    // Zero means no change: a graphic at x 12, y 0 sets x to 12 and keeps the button's y.
    if (graphic->x() != 0) {
        setX(graphic->x());
    }
    if (graphic->y() != 0) {
        setY(graphic->y());
    }
}

void SkinnableButton::takeState(const DisplayObjectContainer& skin, const std::string& name,
                                DisplayObjectPtr& state) {
    // A state that the skin lacks keeps its drawn picture, so a skin may replace only some of
    // them.
    if (auto replacement = skin.getChildByName(name)) {
        state = replacement;
    }
}

std::shared_ptr<NormalButton> NormalButton::create() {
    auto button = WinFormLibrary::drawn<NormalButton>();
    button->setUp(WinFormReskinEnum::NORMAL_BUTTON);
    return button;
}

std::shared_ptr<ErrorButton> ErrorButton::create() {
    auto button = WinFormLibrary::drawn<ErrorButton>();
    button->setUp(WinFormReskinEnum::ERROR_BUTTON);
    return button;
}

} // namespace forms::winform
