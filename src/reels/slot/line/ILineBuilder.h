#pragma once

#include <variant>
#include <vector>

#include "platform/display/Point.h"
#include "reels/slot/line/LinePath.h"
#include "reels/slot/line/Mesh.h"

namespace slot::line {

using Point = platform::display::Point;

// The drawing data of one line: paths to stroke and triangle lists to fill.
using LineDrawing = std::vector<std::variant<LinePath, Mesh>>;

// Turns the joints of one line into drawing data. A layout calls start(), addPoint() once per
// joint from the left ending to the right one, then end().
class ILineBuilder {
public:
    virtual ~ILineBuilder() = default;

    // Begins a new line with fresh storage, so data returned for an earlier line stays intact.
    virtual void start() = 0;
    virtual void addPoint(const Point& point) = 0;
    virtual void end() = 0;
    // The drawing data of the line just ended.
    virtual LineDrawing result() const = 0;
};

} // namespace slot::line
