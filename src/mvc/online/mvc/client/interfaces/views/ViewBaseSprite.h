#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiElement.h"
#include "platform/display/Sprite.h"

namespace online::mvc::client::interfaces::views {

// A graphic element on a plain container without frames.
class ViewBaseSprite : public platform::display::Sprite, public GuiElement {
public:
    std::string className() const override { return "ViewBaseSprite"; }
};

} // namespace online::mvc::client::interfaces::views
