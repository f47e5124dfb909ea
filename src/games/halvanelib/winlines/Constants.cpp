#include "games/halvanelib/winlines/Constants.h"

#include "foundation/logging/Logger.h"

#include <string>

namespace halvanelib::winlines {

std::optional<Constants::ColorPair> Constants::colorPair(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(COLOR_PAIRS.size())) {
        logging::Logger::getLogger(LOGGER)->severe("Line index " + std::to_string(index) + NO_COLOR);
        return std::nullopt;
    }
    return COLOR_PAIRS[static_cast<std::size_t>(index)];
}

std::shared_ptr<platform::display::GradientBevelFilter> Constants::getBevelGradient(std::uint32_t light) {
    auto filter = std::make_shared<platform::display::GradientBevelFilter>();
    filter->type = "inner";
    filter->distance = 5;
    filter->angle = 90;
    filter->colors = {0xFFFFFF, light, COLOR_BLACK};
    // The shade's black has no alpha of its own; it is drawn opaque, as a colour without one is.
    filter->alphas = {1, 0};
    filter->ratios = {0, 200, 255};
    filter->blurX = 7;
    filter->blurY = 7;
    filter->quality = 3;
    filter->strength = 1;
    filter->knockout = false;
    return filter;
}

} // namespace halvanelib::winlines
