/*
 * Creates one shape and hands it to the base class twice, as the display object and as the
 * graphics to draw on; the private constructor exists so that both arguments can come from the
 * same shape.
 */
#include "reels/slot/line/BasicLineGraphic.h"

namespace slot::line {

BasicLineGraphic::BasicLineGraphic(std::shared_ptr<ILineBuilder> lineBuilder,
                                   std::shared_ptr<const ILayout> layout, std::int32_t line)
    : BasicLineGraphic(std::make_shared<platform::display::Shape>(), std::move(lineBuilder),
                       std::move(layout), line) {}

BasicLineGraphic::BasicLineGraphic(std::shared_ptr<platform::display::Shape> shape,
                                   std::shared_ptr<ILineBuilder> lineBuilder,
                                   std::shared_ptr<const ILayout> layout, std::int32_t line)
    : LineGraphicBase(shape, &shape->graphics(), std::move(lineBuilder), std::move(layout), line) {}

} // namespace slot::line
