#pragma once

#include <vector>

#include "reels/slot/line/ILineBuilder.h"

namespace slot::line {

// A plain path through the joints, stroked with the surface's current line style.
class HairLineBuilder final : public ILineBuilder {
public:
    void start() override;
    void addPoint(const Point& point) override;
    void end() override;
    // One path: a move to the first point and a line to every further one.
    LineDrawing result() const override;

private:
    std::vector<double> _coordinates;
};

} // namespace slot::line
