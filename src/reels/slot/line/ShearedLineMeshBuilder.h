#pragma once

#include <optional>

#include "reels/slot/line/ILineBuilder.h"

namespace slot::line {

// A textured band of full line height with vertical edges; on a slope its perpendicular width
// shrinks. The texture runs along x from the first point to the last.
class ShearedLineMeshBuilder final : public ILineBuilder {
public:
    explicit ShearedLineMeshBuilder(double lineHeight);

    void start() override;
    void addPoint(const Point& point) override;
    void end() override;
    // One triangle list.
    LineDrawing result() const override;

    double lineHeight;

private:
    Mesh _mesh;
    std::optional<Point> _previous;
    double _firstX = 0;
    int _index = 0;
};

} // namespace slot::line
