/*
 * Grows a triangle band point by point. A joint can be shaped only once the point after it is
 * known, so addPoint() emits the corner at the previous point and end() finishes the band.
 * Vertices mostly come in top and bottom pairs that quad() ties to _topIndex and _bottomIndex,
 * while cornerPoint() fans single vertices around a corner's inner vertex. Until end(), the u of
 * an edge vertex holds the pixel length run along its edge so far; stretchTexture() turns it into
 * a texture position, so result() is meaningful only after end().
 */
#include "reels/slot/line/LineMeshBuilder.h"

#include <cmath>

#include "reels/utils/MathExt.h"

namespace slot::line {

namespace {

Point operator+(const Point& a, const Point& b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(const Point& a, const Point& b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator-(const Point& a) {
    return {-a.x, -a.y};
}

double cross(const Point& a, const Point& b) {
    return a.x * b.y - b.x * a.y;
}
double dot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y;
}
double distance(const Point& a, const Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The vector scaled to the given length; the zero vector stays zero.
Point scaledTo(const Point& v, double length) {
    const double current = std::hypot(v.x, v.y);
    if (current == 0) {
        return {0, 0};
    }
    return {v.x * length / current, v.y * length / current};
}

// With y growing downward a positive angle turns clockwise on screen, the same sense as a positive
// turn in addJoint().
Point rotated(const Point& v, double angle) {
    return {v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
}

// Where the line through a + offA and b + offA meets the line through b + offB and c + offB.
Point offsetLineIntersection(const Point& a, const Point& b, const Point& c, const Point& offA,
                             const Point& offB) {
    const Point p1 = a + offA;
    const Point d1 = b - a;
    const Point p2 = b + offB;
    const Point d2 = c - b;
    const double denominator = cross(d1, d2);
    if (denominator == 0) {
        return p2;
    }
    // Solves for the point on the first line, p1 + d1 * t, whose offset from p2 is parallel to d2.
    const double t = cross(p2 - p1, d2) / denominator;
    return {p1.x + d1.x * t, p1.y + d1.y * t};
}

// Compared with the cross product of two normals of half the line height, so the limit depends on
// that height: at height 10 it is 25 times the sine of the bend.
constexpr double COLLINEAR = 0.000001;

} // namespace

// The public settings are read again at each point and in end(), so change them only between
// lines; a cap length altered midway would no longer match the slices already laid.
LineMeshBuilder::LineMeshBuilder(double lineHeight, std::int32_t joint, std::int32_t ending,
                                 double beginCapLength, double endCapLength, double capTextureWidth,
                                 double tesselationLength)
    : lineHeight(lineHeight), joint(joint), ending(ending), beginCapLength(beginCapLength),
      endCapLength(endCapLength), capTextureWidth(capTextureWidth), tesselationLength(tesselationLength) {}

void LineMeshBuilder::start() {
    _mesh = Mesh{};
    _point0.reset();
    _point1.reset();
    _startPoint0.reset();
    _startPoint1.reset();
    _lastRightNormal = {};
    _lastTopPoint.reset();
    _lastBottomPoint.reset();
    _topEdgeLength = 0;
    _bottomEdgeLength = 0;
    _index = 0;
    _topIndex = 0;
    _bottomIndex = 1;
    _lastIndex = 0;
    _turnIndex = 0;
}

void LineMeshBuilder::addPoint(const Point& point) {
    // A repeated point has no direction; taken in, it would leave the next corner undefined.
    if (_point1 && *_point1 == point) {
        return;
    }
    const std::optional<Point> previous = _point1;
    _point1 = point;
    if (!previous) {
        return;
    }
    // The window moves on even when addJoint() later drops the corner, so directions are taken
    // from neighbouring points.
    const std::optional<Point> before = _point0;
    _point0 = previous;
    const Point normal = rightNormal(*previous, point);
    if (!before) {
        beginLine(*previous, point, normal);
    } else {
        addJoint(*before, *previous, point, normal);
    }
}

void LineMeshBuilder::beginLine(const Point& first, const Point& second, const Point& normal) {
    _lastRightNormal = normal;
    // A ring gets no slice here: its first one comes from its first bend, and endClosed() feeds
    // these two points in again.
    if (ending == ENDING_CLOSED) {
        _startPoint0 = first;
        _startPoint1 = second;
    } else if (beginCapLength > 0) {
        const Point d = scaledTo(second - first, beginCapLength);
        capSlice(first - d, normal, 0);
        capSlice(first, normal, capShare(beginCapLength));
        quad();
    } else {
        capSlice(first, normal, 0);
    }
}

void LineMeshBuilder::addJoint(const Point& before, const Point& previous, const Point& next,
                               const Point& normal) {
    const Point previousNormal = _lastRightNormal;
    const double turn = cross(previousNormal, normal);
    if (std::abs(turn) < COLLINEAR) {
        return;
    }
    _lastRightNormal = normal;
    // Must be read before vertices are added. It is false only at a ring's first bend, which has
    // no earlier slice to connect to.
    const bool hadSlice = !_mesh.vertices.empty();

    if (joint != JOINT_BEVEL && joint != JOINT_ROUND) {
        // For height 10, going right and then down, the normals are (0, 5) and (-5, 0) and the
        // miter is (-5, 5). At joint (10, 0) that puts the top at (15, -5) and the bottom at (5,
        // 5).
        const Point miter = offsetLineIntersection(before, previous, next, previousNormal, normal) - previous;
        slice(previous, miter);
        if (hadSlice) {
            quad();
        }
        return;
    }

    // Clockwise on screen, since y grows downward.
    const bool rightTurn = turn > 0;
    const Point outerPrevious = rightTurn ? -previousNormal : previousNormal;
    const Point outerNext = rightTurn ? -normal : normal;
    // The outer edges' meeting point, mirrored through the joint, gives the inner vertex; the
    // outer side starts at the end of the incoming edge instead.
    const Point corner = offsetLineIntersection(before, previous, next, outerPrevious, outerNext) - previous;
    if (rightTurn) {
        edgeVertex(Edge::Top, previous + outerPrevious);
        edgeVertex(Edge::Bottom, previous - corner);
    } else {
        edgeVertex(Edge::Top, previous - corner);
        edgeVertex(Edge::Bottom, previous + outerPrevious);
    }
    if (hadSlice) {
        quad();
    }
    // The pair just added is _index and _index + 1, top first, and the outer side is the top on a
    // right turn.
    _lastIndex = rightTurn ? _index : _index + 1;
    _turnIndex = rightTurn ? _index + 1 : _index;

    if (joint == JOINT_ROUND) {
        const double angle = std::atan2(turn, dot(outerPrevious, outerNext));
        // Arc length over step length, rounded: height 20, a quarter turn and step 2 give 7.85, so
        // 8 steps. The loop adds the 7 points between, and the last comes from outerNext.
        const double steps = std::floor(lineHeight / 2 * std::abs(angle / tesselationLength) + 0.5);
        // A step length of 0 or less would ask for endless arc points: such a joint is bevelled.
        const int stepCount = std::isfinite(steps) ? static_cast<int>(steps) : 1;
        for (int k = 1; k < stepCount; ++k) {
            const double part = utils::MathExt::interpolate(0, angle, static_cast<double>(k) / stepCount);
            cornerPoint(previous + rotated(outerPrevious, part), rightTurn);
            _lastIndex = _index + 1;
        }
    }
    cornerPoint(previous + outerNext, rightTurn);
    // The next piece starts from the newest outer vertex and the shared inner one, which need not
    // be neighbours in the vertex list.
    if (rightTurn) {
        _topIndex = _index + 1;
        _bottomIndex = _turnIndex;
    } else {
        _topIndex = _turnIndex;
        _bottomIndex = _index + 1;
    }
}

void LineMeshBuilder::end() {
    if (!_point0) {
        _mesh = Mesh{};
        return;
    }
    const bool endCap = ending == ENDING_CAPS && endCapLength > 0;
    const double u1 = endCap ? 1 - capShare(endCapLength) : 1;
    if (ending == ENDING_CLOSED) {
        if (!endClosed()) {
            _mesh = Mesh{};
            return;
        }
    } else {
        endOpen();
    }
    stretchTexture(u1, endCap);
}

void LineMeshBuilder::endOpen() {
    // This slice carries a measured u that is stretched later, while the twin laid on the same
    // place has a fixed one. The quad between them has no area.
    slice(*_point1, _lastRightNormal);
    quad();
    if (ending == ENDING_CAPS && endCapLength > 0) {
        capSlice(*_point1, _lastRightNormal, 1 - capShare(endCapLength));
        quad();
        const Point d = scaledTo(*_point1 - *_point0, endCapLength);
        capSlice(*_point1 + d, _lastRightNormal, 1);
    } else {
        capSlice(*_point1, _lastRightNormal, 1);
    }
    quad();
}

bool LineMeshBuilder::endClosed() {
    // Replaying the first two points shapes the joints at the last and first points; a caller that
    // already repeated the first point loses nothing, as the duplicate is dropped.
    addPoint(*_startPoint0);
    addPoint(*_startPoint1);
    // The ring closes onto its first slice; without a bend there is none.
    if (_mesh.vertices.size() < 4) {
        return false;
    }
    const Point firstTop{_mesh.vertices[0], _mesh.vertices[1]};
    const Point firstBottom{_mesh.vertices[2], _mesh.vertices[3]};
    // The closing stretch counts towards each edge's total, or the texture would reach its end
    // before the seam.
    _topEdgeLength += distance(*_lastTopPoint, firstTop);
    capVertex(Edge::Top, firstTop, 1);
    _bottomEdgeLength += distance(*_lastBottomPoint, firstBottom);
    capVertex(Edge::Bottom, firstBottom, 1);
    quad();
    return true;
}

void LineMeshBuilder::stretchTexture(double u1, bool endCap) {
    const bool beginCap = ending == ENDING_CAPS && beginCapLength > 0;
    const double u0 = beginCap ? capShare(beginCapLength) : 0;
    const std::size_t count = _mesh.vertices.size() / 2;
    // Slices with a final u are left alone: two vertices for a single slice, four where a cap adds
    // another.
    const std::size_t first = beginCap ? 4 : 2;
    const std::size_t tail = endCap ? 4 : 2;
    for (std::size_t vertex = first; vertex + tail < count; ++vertex) {
        double& u = _mesh.uvDatas[2 * vertex];
        // v is stored as exactly 0 or 1, so it tells which edge the vertex lies on.
        const double length = _mesh.uvDatas[2 * vertex + 1] == 0 ? _topEdgeLength : _bottomEdgeLength;
        // With u0 = 0.1, u1 = 0.9 and an edge 100 long, a vertex at 50 gets 0.1 + 0.8 * 0.5 = 0.5.
        u = length > 0 ? u0 + (u1 - u0) * u / length : u0;
    }
}

void LineMeshBuilder::capVertex(Edge edge, const Point& point, double u) {
    _mesh.vertices.insert(_mesh.vertices.end(), {point.x, point.y});
    _mesh.uvDatas.insert(_mesh.uvDatas.end(), {u, edge == Edge::Top ? 0.0 : 1.0});
    (edge == Edge::Top ? _lastTopPoint : _lastBottomPoint) = point;
}

void LineMeshBuilder::edgeVertex(Edge edge, const Point& point) {
    const std::optional<Point>& last = edge == Edge::Top ? _lastTopPoint : _lastBottomPoint;
    double& length = edge == Edge::Top ? _topEdgeLength : _bottomEdgeLength;
    // The first vertex of an edge stays at length 0; after a begin cap, measuring starts from the
    // cap's inner slice.
    if (last) {
        length += distance(*last, point);
    }
    capVertex(edge, point, length);
}

void LineMeshBuilder::capSlice(const Point& point, const Point& offset, double u) {
    capVertex(Edge::Top, point - offset, u);
    capVertex(Edge::Bottom, point + offset, u);
}

void LineMeshBuilder::slice(const Point& point, const Point& offset) {
    edgeVertex(Edge::Top, point - offset);
    edgeVertex(Edge::Bottom, point + offset);
}

void LineMeshBuilder::quad() {
    // Expects the new pair to be in the mesh already, at _index + 2 and _index + 3.
    triangle(_index + 2, _bottomIndex, _topIndex);
    triangle(_index + 3, _bottomIndex, _index + 2);
    _index += 2;
    _topIndex = _index;
    _bottomIndex = _index + 1;
}

void LineMeshBuilder::cornerPoint(const Point& point, bool rightTurn) {
    if (rightTurn) {
        edgeVertex(Edge::Top, point);
        // The inner and outer vertices swap places between the branches, which keeps the winding
        // equal to that of quad().
        triangle(_index + 2, _turnIndex, _lastIndex);
    } else {
        edgeVertex(Edge::Bottom, point);
        triangle(_index + 2, _lastIndex, _turnIndex);
    }
    ++_index;
}

void LineMeshBuilder::triangle(int a, int b, int c) {
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

Point LineMeshBuilder::rightNormal(const Point& from, const Point& to) const {
    const Point d = to - from;
    return scaledTo({-d.y, d.x}, lineHeight / 2);
}

LineDrawing LineMeshBuilder::result() const {
    return {_mesh};
}

double LineMeshBuilder::capShare(double capLength) const {
    // A cap 16 long on a texture 64 wide takes 0.25 of it; without a texture width caps take no
    // share.
    return capTextureWidth > 0 ? capLength / capTextureWidth : 0;
}

} // namespace slot::line
