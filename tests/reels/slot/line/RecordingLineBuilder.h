/*
 * Keeps the points of the latest drawing and counts how often drawings are started and ended; the
 * drawing it returns is a default one without those points.
 */
#pragma once

#include <vector>

#include "reels/slot/line/ILineBuilder.h"

namespace slot::line {

// Records the joints a layout feeds it.
class RecordingLineBuilder final : public ILineBuilder {
public:
    void start() override {
        points.clear();
        ++starts;
    }
    void addPoint(const Point& point) override { points.push_back(point); }
    void end() override { ++ends; }
    LineDrawing result() const override { return {}; }

    std::vector<Point> points;
    int starts = 0;
    int ends = 0;
};

} // namespace slot::line
