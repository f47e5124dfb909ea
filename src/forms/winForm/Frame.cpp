#include "forms/winForm/Frame.h"

#include "forms/winForm/WinFormLibrary.h"
#include "platform/display/TextField.h"

namespace forms::winform {

std::shared_ptr<NormalFrame> NormalFrame::create() {
    auto frame = std::make_shared<NormalFrame>();
    WinFormLibrary::drawInto(*frame, frame->className());
    return frame;
}

void NormalFrame::setMessage(const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(getChildByName("message_txt"))) {
        field->setText(text);
    }
}

std::shared_ptr<ErrorFrame> ErrorFrame::create() {
    auto frame = std::make_shared<ErrorFrame>();
    WinFormLibrary::drawInto(*frame, frame->className());
    return frame;
}

} // namespace forms::winform
