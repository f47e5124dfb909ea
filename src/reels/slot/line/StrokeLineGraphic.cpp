/*
 * Gives each graphic a hairline builder of its own, so its lines become paths instead of
 * triangles.
 */
#include "reels/slot/line/StrokeLineGraphic.h"

#include "reels/slot/line/HairLineBuilder.h"

namespace slot::line {

StrokeLineGraphic::StrokeLineGraphic(std::shared_ptr<const ILayout> layout, std::int32_t line)
    : BasicLineGraphic(std::make_shared<HairLineBuilder>(), std::move(layout), line) {}

} // namespace slot::line
