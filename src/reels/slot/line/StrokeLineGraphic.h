#pragma once

#include "reels/slot/line/BasicLineGraphic.h"

namespace slot::line {

// Lines as plain paths. It sets no line style: a subclass sets one before drawing.
class StrokeLineGraphic : public BasicLineGraphic {
public:
    explicit StrokeLineGraphic(std::shared_ptr<const ILayout> layout = nullptr, std::int32_t line = NO_LINE);
};

} // namespace slot::line
