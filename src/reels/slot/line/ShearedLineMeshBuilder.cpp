/*
 * Places two vertices straight above and below each point, so neighbouring pieces share an edge
 * and need no joint geometry. addPoint() stores the raw x as u, and end() rescales it once the
 * last x is known.
 */
#include "reels/slot/line/ShearedLineMeshBuilder.h"

namespace slot::line {

ShearedLineMeshBuilder::ShearedLineMeshBuilder(double lineHeight) : lineHeight(lineHeight) {}

void ShearedLineMeshBuilder::start() {
    _mesh = Mesh{};
    _previous.reset();
    _index = 0;
}

void ShearedLineMeshBuilder::addPoint(const Point& point) {
    _mesh.vertices.insert(_mesh.vertices.end(),
                          {point.x, point.y - lineHeight / 2, point.x, point.y + lineHeight / 2});
    _mesh.uvDatas.insert(_mesh.uvDatas.end(), {point.x, 0, point.x, 1});
    if (!_previous) {
        _firstX = point.x;
    } else {
        // Pairs are numbered top first, so the second point adds triangles 0, 1, 2 and 1, 3, 2.
        _mesh.indices.insert(_mesh.indices.end(),
                             {_index, _index + 1, _index + 2, _index + 1, _index + 3, _index + 2});
        _index += 2;
    }
    _previous = point;
}

void ShearedLineMeshBuilder::end() {
    if (!_previous) {
        return;
    }
    // A line whose ends share one x has no length to spread the texture over: it gets u = 0.
    const double length = _previous->x - _firstX;
    for (std::size_t u = 0; u < _mesh.uvDatas.size(); u += 2) {
        // From x 100 to 300, a point at 150 gets 50 / 200 = 0.25.
        _mesh.uvDatas[u] = length != 0 ? (_mesh.uvDatas[u] - _firstX) / length : 0;
    }
}

LineDrawing ShearedLineMeshBuilder::result() const {
    return {_mesh};
}

} // namespace slot::line
