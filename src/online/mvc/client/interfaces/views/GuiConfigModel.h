#pragma once

#include <string>

namespace online::mvc::client::interfaces::views {

// The placement of one element; a size of 0 keeps the drawn size.
struct GuiConfigModel {
    std::string Id;
    double x = 0;
    double y = 0;
    double Width = 0;
    double Height = 0;
};

} // namespace online::mvc::client::interfaces::views
