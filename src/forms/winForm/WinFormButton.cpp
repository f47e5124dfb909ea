/*
 * Builds the two button styles from library parts; setUp runs last, once the drawn helper has
 * returned the button.
 */
#include "forms/winForm/WinFormButton.h"

#include "forms/winForm/WinFormLibrary.h"

namespace forms::winform {

std::shared_ptr<NormalButton> NormalButton::create() {
    auto button = WinFormLibrary::drawn<NormalButton>();
    button->setUp();
    return button;
}

std::shared_ptr<ErrorButton> ErrorButton::create() {
    auto button = WinFormLibrary::drawn<ErrorButton>();
    button->setUp();
    return button;
}

} // namespace forms::winform
