#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiElement.h"
#include "platform/display/MovieClip.h"

namespace online::mvc::client::interfaces::views {

// A graphic element on a timeline clip.
class ViewBaseVexel : public platform::display::MovieClip, public GuiElement {
public:
    std::string className() const override { return "ViewBaseVexel"; }
};

} // namespace online::mvc::client::interfaces::views
