#pragma once

#include "platform/display/Shape.h"
#include "reels/slot/line/LineGraphicBase.h"

namespace slot::line {

// A line graphic on a shape of its own, which is both the display object and the surface.
class BasicLineGraphic : public LineGraphicBase {
public:
    BasicLineGraphic(std::shared_ptr<ILineBuilder> lineBuilder, std::shared_ptr<const ILayout> layout,
                     std::int32_t line = NO_LINE);

private:
    BasicLineGraphic(std::shared_ptr<platform::display::Shape> shape,
                     std::shared_ptr<ILineBuilder> lineBuilder, std::shared_ptr<const ILayout> layout,
                     std::int32_t line);
};

} // namespace slot::line
