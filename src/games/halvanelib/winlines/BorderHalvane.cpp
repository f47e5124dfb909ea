/*
 * Draws the same rectangle twice, as a coloured core and as a wider black outline. createBorder()
 * stores the size first because drawFrame() reads it from the fields, and each call overwrites it.
 */
#include "games/halvanelib/winlines/BorderHalvane.h"

#include "games/halvanelib/winlines/Constants.h"
#include "games/halvanelib/winlines/LineStyle.h"
#include "platform/display/Shape.h"

namespace halvanelib::winlines {

std::shared_ptr<platform::display::Sprite> BorderHalvane::createBorder(std::int32_t index, std::int32_t width,
                                                                       std::int32_t height) {
    _width = width;
    _height = height;
    auto border = std::make_shared<platform::display::Sprite>();
    const auto pair = Constants::colorPair(index);
    if (!pair) {
        return border;
    }
    // The core needs an object of its own: children are drawn above their parent's graphics, and
    // the bevel must not touch the outline. Of the 10 px black stroke, 1.5 px stays visible on
    // either side of the 7 px core.
    auto core = std::make_shared<platform::display::Shape>();
    LineStyle::set(core->graphics(), LineStyle::CORE_WIDTH, pair->main);
    core->setFilters({Constants::getBevelGradient(pair->light)});
    drawFrame(core->graphics());
    LineStyle::set(border->graphics(), LineStyle::OUTLINE_WIDTH, Constants::COLOR_BLACK);
    drawFrame(border->graphics());
    border->addChild(core);
    return border;
}

void BorderHalvane::drawFrame(platform::display::Graphics& graphics) const {
    // An open path back to the start: the top-left corner has no joint.
    graphics.moveTo(0, 0);
    graphics.lineTo(_width, 0);
    graphics.lineTo(_width, _height);
    graphics.lineTo(0, _height);
    graphics.lineTo(0, 0);
}

} // namespace halvanelib::winlines
