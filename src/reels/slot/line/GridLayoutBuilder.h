#pragma once

#include <cstdint>
#include <memory>

#include "reels/slot/line/BasicLineLayout.h"
#include "reels/slot/line/JointSlots.h"

namespace slot::line {

// Turns joint offsets (x in reels, y in floors, relative to each line's cell) into pixels on a
// grid whose origin is the centre of the first reel's top cell, and adds the ending points.
class GridLayoutBuilder {
public:
    // Endings run horizontally, or with straightEnding along the line's first and last segment.
    GridLayoutBuilder(double strideX, double strideY, double endingLength, bool straightEnding = false);

    // Keeps the table and returns fresh, empty slots for a factory to fill with offsets.
    JointSlots& allocateOffsetArrays(const LineTable& lines);
    // Converts the filled slots to pixels in place, adds the endings and lays them out.
    std::shared_ptr<BasicLineLayout> createLayout();

    std::int32_t numLines() const { return static_cast<std::int32_t>(_lines.size()); }
    // The length of the first line; 0 for an empty table.
    std::int32_t numReels() const;
    const LineTable& lines() const { return _lines; }
    const JointSlots& points() const { return *_points; }
    double gridAspect() const { return _strideY / _strideX; }

private:
    void toPixels(std::size_t line);
    void addEndings(std::size_t line);
    double endingY(const std::vector<std::optional<Point>>& slots, std::size_t edge, double endX,
                   bool left) const;
    // The line's floor on a reel; a short line continues on its last floor.
    std::int32_t floorOf(std::size_t line, std::int32_t reel) const;

    double _strideX;
    double _strideY;
    double _endingLength;
    bool _straightEnding;
    LineTable _lines;
    std::shared_ptr<JointSlots> _points = std::make_shared<JointSlots>();
};

} // namespace slot::line
