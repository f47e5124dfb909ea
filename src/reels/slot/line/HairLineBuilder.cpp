/*
 * Stores joints as a flat x, y list and derives the path commands only when result() is called.
 */
#include "reels/slot/line/HairLineBuilder.h"

namespace slot::line {

void HairLineBuilder::start() {
    _coordinates.clear();
}

void HairLineBuilder::addPoint(const Point& point) {
    _coordinates.push_back(point.x);
    _coordinates.push_back(point.y);
}

void HairLineBuilder::end() {}

LineDrawing HairLineBuilder::result() const {
    LinePath path;
    path.data = _coordinates;
    // Two numbers make one command: six give MOVE_TO, LINE_TO, LINE_TO.
    for (std::size_t i = 0; i < _coordinates.size() / 2; ++i) {
        path.commands.push_back(i == 0 ? LinePath::MOVE_TO : LinePath::LINE_TO);
    }
    return {path};
}

} // namespace slot::line
