#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class BitmapData;

struct LineStyle {
    double thickness = 0; // 0 draws a hairline of one stage pixel
    std::uint32_t color = 0;
    double alpha = 1;
    bool pixelHinting = false;
    std::string scaleMode = "normal"; // "none" keeps the thickness in stage pixels
    std::string caps = "round";       // "round", "none", "square"
    std::string joints = "round";     // "round", "miter", "bevel"
    double miterLimit = 3;
};

struct FillStyle {
    std::uint32_t color = 0;
    double alpha = 1;
    // A bitmap fill paints this picture placed by `matrix`, tiled when `repeat`, else its edge
    // pixels stretch outwards.
    std::shared_ptr<BitmapData> bitmap;
    Matrix matrix;
    bool repeat = true;
    bool smooth = false;
};

struct PathCommand {
    enum class Op { MoveTo, LineTo, CubicTo };
    Op op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0; // end point in (x1, y1) but for CubicTo
};

struct Triangles {
    std::vector<double> vertices; // x, y pairs
    std::vector<int> indices;     // three per triangle; empty: vertices taken in threes
    std::vector<double> uvs;      // u, v per vertex in 0..1 of the bitmap's size
};

// One drawing step as the renderer replays it.
struct GraphicsOp {
    enum class Kind { Fill, Stroke, Triangles };
    Kind kind;
    std::vector<PathCommand> path;
    FillStyle fill;
    LineStyle line;
    Triangles triangles;
};

// A vector drawing surface recording drawing calls: fills close at endFill (or the next
// beginFill), strokes follow every segment drawn while a line style is set, and are drawn above
// the fill they outline.
class Graphics {
public:
    void clear();

    // A NaN thickness (the default) stops stroking.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1, bool pixelHinting = false, const std::string& scaleMode = "normal",
                   const std::string& caps = "round", const std::string& joints = "round",
                   double miterLimit = 3);
    void beginFill(std::uint32_t color, double alpha = 1);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // Commands 1 move, 2 line, 3 quadratic curve, 6 cubic curve, with their points in `data`.
    void drawPath(const std::vector<int>& commands, const std::vector<double>& data);
    // Filled with the current fill, no culling.
    void drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices = {},
                       const std::vector<double>& uvs = {});

    // The recorded steps, including the fill and stroke still open.
    const std::vector<GraphicsOp>& ops() const;
    Rectangle bounds() const;
    bool hitTest(Point local) const;
    bool empty() const { return ops().empty(); }
    // Changes with every drawing call; no two surfaces ever share a value, so a picture made of
    // a surface is still good while the surface and its value are.
    std::uint64_t version() const { return _version; }

private:
    void append(const PathCommand& command);
    void closeFill();
    void closeStroke();
    void touch() {
        _viewDirty = true;
        _version = nextVersion();
    }
    static std::uint64_t nextVersion();

    std::vector<GraphicsOp> _committed;
    bool _filling = false;
    FillStyle _fill;
    std::vector<PathCommand> _fillPath;
    bool _stroking = false;
    LineStyle _line;
    std::vector<PathCommand> _strokePath;
    Point _pen;
    mutable std::vector<GraphicsOp> _view;
    mutable bool _viewDirty = false;
    std::uint64_t _version = nextVersion();
};

} // namespace platform::display
