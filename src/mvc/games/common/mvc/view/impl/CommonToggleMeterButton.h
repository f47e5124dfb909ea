#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiElement.h"
#include "platform/display/SimpleButton.h"

namespace games::common::mvc::view::impl {

// The credits/cash button: a simple button that is an element of its own.
class CommonToggleMeterButton : public platform::display::SimpleButton,
                                public online::mvc::client::interfaces::views::GuiElement {
public:
    std::string className() const override { return "CommonToggleMeterButton"; }
};

} // namespace games::common::mvc::view::impl
