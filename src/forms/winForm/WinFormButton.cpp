#include "forms/winForm/WinFormButton.h"

#include "forms/winForm/WinFormLibrary.h"

namespace forms::winform {

std::shared_ptr<NormalButton> NormalButton::create() {
    auto button = std::make_shared<NormalButton>();
    WinFormLibrary::drawInto(*button, button->className());
    button->setUp();
    return button;
}

std::shared_ptr<ErrorButton> ErrorButton::create() {
    auto button = std::make_shared<ErrorButton>();
    WinFormLibrary::drawInto(*button, button->className());
    button->setUp();
    return button;
}

} // namespace forms::winform
