#pragma once

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>
#include <vector>

namespace online::mvc::client::interfaces::views {

// The placement of one element; a size of 0 keeps the drawn size. The colour transform and the
// filters are applied to timeline clips only; the background is held for the element's owner and
// never applied by the views factory.
struct GuiConfigModel {
    using FilterList = std::vector<platform::display::BitmapFilterPtr>;

    GuiConfigModel() = default;
    GuiConfigModel(std::string id, double x_, double y_, double width, double height,
                   std::optional<platform::display::ColorTransform> colorTransform = std::nullopt,
                   std::optional<FilterList> filters = std::nullopt,
                   platform::display::DisplayObjectPtr background = nullptr)
        : Id(std::move(id)), x(x_), y(y_), Width(width), Height(height),
          ColorTransformRef(std::move(colorTransform)), Filters(std::move(filters)),
          Background(std::move(background)) {}

    std::string Id;
    double x = 0;
    double y = 0;
    double Width = 0;
    double Height = 0;
    std::optional<platform::display::ColorTransform> ColorTransformRef;
    std::optional<FilterList> Filters;
    platform::display::DisplayObjectPtr Background;
};

} // namespace online::mvc::client::interfaces::views
