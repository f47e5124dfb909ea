/*
 * Builds the two popup bodies through WinFormLibrary and lets the normal one show a message.
 */
#include "forms/winForm/Frame.h"

#include "forms/winForm/WinFormLibrary.h"
#include "platform/display/TextField.h"

namespace forms::winform {

std::shared_ptr<NormalFrame> NormalFrame::create() {
    return WinFormLibrary::drawn<NormalFrame>();
}

// The field is looked up by name on each call; art without a text field of that name leaves the
// message unshown.
void NormalFrame::setMessage(const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(getChildByName("message_txt"))) {
        field->setText(text);
    }
}

std::shared_ptr<ErrorFrame> ErrorFrame::create() {
    return WinFormLibrary::drawn<ErrorFrame>();
}

} // namespace forms::winform
