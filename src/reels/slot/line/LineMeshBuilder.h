#pragma once

#include <cstdint>
#include <optional>

#include "reels/slot/line/ILineBuilder.h"

namespace slot::line {

// A textured band of constant width along the joints, with mitred, bevelled or rounded joints
// and optional end caps, or closed into a ring. The texture's v runs across the band (0 on the
// left of travel, 1 on the right), its u along it: the caps take their share of the texture
// and the rest is stretched separately along each edge so that both reach its end together.
class LineMeshBuilder final : public ILineBuilder {
public:
    static constexpr std::int32_t JOINT_MITER = 0;
    static constexpr std::int32_t JOINT_BEVEL = 1;
    static constexpr std::int32_t JOINT_ROUND = 2;
    static constexpr std::int32_t ENDING_CAPS = 0;
    static constexpr std::int32_t ENDING_CLOSED = 1;

    explicit LineMeshBuilder(double lineHeight, std::int32_t joint = JOINT_MITER,
                             std::int32_t ending = ENDING_CAPS, double beginCapLength = 0,
                             double endCapLength = 0, double capTextureWidth = 0,
                             double tesselationLength = 2);

    void start() override;
    // A point equal to the one before it is dropped, as is one that continues or exactly
    // reverses the direction.
    void addPoint(const Point& point) override;
    // A line of fewer than two distinct points, or a ring without a bend, makes an empty mesh.
    void end() override;
    // One triangle list.
    LineDrawing result() const override;

    double lineHeight;
    std::int32_t joint;
    std::int32_t ending;
    double beginCapLength;
    double endCapLength;
    double capTextureWidth;
    // Arc length in pixels of one step of a round joint.
    double tesselationLength;

private:
    enum class Edge { Top, Bottom };

    void beginLine(const Point& first, const Point& second, const Point& normal);
    void addJoint(const Point& before, const Point& previous, const Point& next, const Point& normal);
    void endOpen();
    bool endClosed();
    void stretchTexture(double u1, bool endCap);

    void capVertex(Edge edge, const Point& point, double u);
    void edgeVertex(Edge edge, const Point& point);
    void capSlice(const Point& point, const Point& offset, double u);
    void slice(const Point& point, const Point& offset);
    void quad();
    void cornerPoint(const Point& point, bool rightTurn);
    void triangle(int a, int b, int c);

    Point rightNormal(const Point& from, const Point& to) const;
    double capShare(double capLength) const;

    Mesh _mesh;
    std::optional<Point> _point0;
    std::optional<Point> _point1;
    std::optional<Point> _startPoint0;
    std::optional<Point> _startPoint1;
    Point _lastRightNormal;
    std::optional<Point> _lastTopPoint;
    std::optional<Point> _lastBottomPoint;
    double _topEdgeLength = 0;
    double _bottomEdgeLength = 0;
    // Once the first slice exists the mesh holds index + 2 vertices.
    int _index = 0;
    // The two vertices from which the next band piece starts.
    int _topIndex = 0;
    int _bottomIndex = 1;
    // The outer and the inner vertex of a corner fan.
    int _lastIndex = 0;
    int _turnIndex = 0;
};

} // namespace slot::line
