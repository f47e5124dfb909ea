/*
 * Builds the two popup bodies from their library clips and then lets the current skin replace the
 * frame graphic. Both create methods go through reskinFrameGraphic, and differ in whether the
 * replacement takes over the placement.
 */
#include "gui/forms/winForm/Frame.h"

#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "gui/client/interfaces/skin/WinFormReskinEnum.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "platform/display/TextField.h"

namespace forms::winform {

namespace {

using client::interfaces::skin::ReskinUtil;
using client::interfaces::skin::WinFormReskinEnum;

// The skin graphic of the key takes the place of the frame graphic, child 0.
void reskinFrameGraphic(platform::display::MovieClip& frame, const std::string& key, bool takePlacement) {
    const auto graphic = WinForm::skinGraphics(key);
    // Without a skin graphic, or in a clip with no children, the built-in look stays.
    if (graphic && frame.numChildren() > 0) {
        ReskinUtil::replaceChildsSkin(frame.getChildAt(0), graphic, takePlacement, true);
    }
}

} // namespace

std::shared_ptr<NormalFrame> NormalFrame::create() {
    auto frame = WinFormLibrary::drawn<NormalFrame>();
    // The normal frame passes false for takePlacement where the error frame passes true.
    reskinFrameGraphic(*frame, WinFormReskinEnum::NORMAL_FRAME, false);
    return frame;
}

void NormalFrame::setMessage(const std::string& text) {
    // A frame whose "message_txt" is absent or is not a text field ignores the call.
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(getChildByName("message_txt"))) {
        field->setText(text);
    }
}

std::shared_ptr<ErrorFrame> ErrorFrame::create() {
    auto frame = WinFormLibrary::drawn<ErrorFrame>();
    reskinFrameGraphic(*frame, WinFormReskinEnum::ERROR_FRAME, true);
    return frame;
}

} // namespace forms::winform
