#pragma once

#include <memory>

#include "reels/slot/line/FloorOffsetGenerator.h"
#include "reels/slot/line/GridLayoutBuilder.h"

namespace slot::line {

// Shifts each line vertically by the offset its start floor hands out, and flips the shift
// along the line at its bends, so that lines starting on the same floor are drawn apart.
class AutoOffsetLayoutFactory {
public:
    AutoOffsetLayoutFactory(std::shared_ptr<GridLayoutBuilder> gridLayoutBuilder,
                            std::shared_ptr<FloorOffsetGenerator> floorOffsetGenerator,
                            double endingOffsetFactor = 1);

    std::shared_ptr<BasicLineLayout> create(const LineTable& lines);

private:
    void placeLine(const std::vector<std::int32_t>& floors, std::vector<std::optional<Point>>& slots);

    std::shared_ptr<GridLayoutBuilder> _builder;
    std::shared_ptr<FloorOffsetGenerator> _generator;
    double _endingOffsetFactor;
};

} // namespace slot::line
