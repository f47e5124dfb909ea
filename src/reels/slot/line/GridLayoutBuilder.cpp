/*
 * Works in two phases around a caller: slots are allocated for a line table, the caller writes
 * offsets into them, and creating the layout converts them to pixels. Each line has one slot per
 * reel plus one at either end, so reel r sits in slot r + 1. The conversion overwrites the
 * offsets, so each allocation serves for one layout.
 */
#include "reels/slot/line/GridLayoutBuilder.h"

namespace slot::line {

GridLayoutBuilder::GridLayoutBuilder(double strideX, double strideY, double endingLength, bool straightEnding)
    : _strideX(strideX), _strideY(strideY), _endingLength(endingLength), _straightEnding(straightEnding) {}

std::int32_t GridLayoutBuilder::numReels() const {
    return _lines.empty() ? 0 : static_cast<std::int32_t>(_lines.front().size());
}

JointSlots& GridLayoutBuilder::allocateOffsetArrays(const LineTable& lines) {
    _lines = lines;
    // A table whose first line has no reels has nothing to lay out.
    const std::size_t count = numReels() > 0 ? _lines.size() : 0;
    // A new array each time leaves layouts made earlier, which share the old one, unchanged.
    _points = std::make_shared<JointSlots>(count, std::vector<std::optional<Point>>(numReels() + 2));
    return *_points;
}

std::shared_ptr<BasicLineLayout> GridLayoutBuilder::createLayout() {
    for (std::size_t line = 0; line < _points->size(); ++line) {
        // Pixels come first, because the endings are computed from converted joints.
        toPixels(line);
        addEndings(line);
    }
    return std::make_shared<BasicLineLayout>(_points);
}

void GridLayoutBuilder::toPixels(std::size_t line) {
    std::vector<std::optional<Point>>& slots = (*_points)[line];
    for (std::int32_t reel = 0; reel < numReels(); ++reel) {
        // Empty slots stay empty for the layout to interpolate. With strides 100 and 80, an offset
        // of (0, 0.25) on reel 2, floor 1 becomes (200, 100).
        if (std::optional<Point>& slot = slots[reel + 1]) {
            slot->x = (slot->x + reel) * _strideX;
            slot->y = (slot->y + floorOf(line, reel)) * _strideY;
        }
    }
}

void GridLayoutBuilder::addEndings(std::size_t line) {
    std::vector<std::optional<Point>>& slots = (*_points)[line];
    const std::size_t n = static_cast<std::size_t>(numReels());
    // The edge reels' joints are unset only when a caller filled the slots itself.
    const Point first = slots[1].value_or(Point{0, floorOf(line, 0) * _strideY});
    const Point last =
        slots[n].value_or(Point{(n - 1.0) * _strideX, floorOf(line, numReels() - 1) * _strideY});
    const double leftX = -_endingLength;
    const double rightX = (n - 1.0) * _strideX + _endingLength;
    slots[0] = Point{leftX, _straightEnding ? endingY(slots, 1, leftX, true) : first.y};
    slots[n + 1] = Point{rightX, _straightEnding ? endingY(slots, n, rightX, false) : last.y};
}

// Extends the line through the edge joint and the nearest filled joint inside it: edge (0, 0) and
// inner (100, 80) with endX −50 give −40. With no inner joint, as on a single reel, the ending
// stays level.
double GridLayoutBuilder::endingY(const std::vector<std::optional<Point>>& slots, std::size_t edge,
                                  double endX, bool left) const {
    const Point& edgePoint = *slots[edge];
    const std::size_t n = static_cast<std::size_t>(numReels());
    std::size_t inner = edge;
    while (true) {
        inner = left ? inner + 1 : inner - 1;
        if (inner < 1 || inner > n) {
            return edgePoint.y;
        }
        if (slots[inner]) {
            break;
        }
    }
    const Point& innerPoint = *slots[inner];
    // Equal x values would divide by zero below.
    if (innerPoint.x == edgePoint.x) {
        return edgePoint.y;
    }
    return edgePoint.y + (endX - edgePoint.x) * (innerPoint.y - edgePoint.y) / (innerPoint.x - edgePoint.x);
}

std::int32_t GridLayoutBuilder::floorOf(std::size_t line, std::int32_t reel) const {
    const std::vector<std::int32_t>& floors = _lines[line];
    if (floors.empty()) {
        return 0;
    }
    return reel < static_cast<std::int32_t>(floors.size()) ? floors[reel] : floors.back();
}

} // namespace slot::line
