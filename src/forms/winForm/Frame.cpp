#include "forms/winForm/Frame.h"

#include "forms/winForm/WinFormArt.h"
#include "platform/display/TextField.h"

namespace forms::winform {

void Frame::draw(std::uint32_t fill, std::uint32_t stroke) {
    auto graphic = WinFormArt::panel(WinFormArt::PART_WIDTH, WinFormArt::FRAME_HEIGHT, fill, stroke, 14);
    graphic->setName("frame");
    addChild(graphic);
}

std::shared_ptr<NormalFrame> NormalFrame::create() {
    auto frame = std::make_shared<NormalFrame>();
    frame->draw(0x10213F, 0xC9A227);
    auto message = std::make_shared<platform::display::TextField>();
    message->setName("message_txt");
    message->setVisible(false);
    message->setWidth(10);
    message->setHeight(10);
    frame->addChild(message);
    return frame;
}

void NormalFrame::setMessage(const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(getChildByName("message_txt"))) {
        field->setText(text);
    }
}

std::shared_ptr<ErrorFrame> ErrorFrame::create() {
    auto frame = std::make_shared<ErrorFrame>();
    frame->draw(0x3A0E0E, 0xE0E0E0);
    return frame;
}

} // namespace forms::winform
