/*
 * Records drawing calls as path commands and turns them into fill, stroke and triangle steps that
 * can be replayed, measured and hit-tested. Segments pass through append into an open fill path,
 * an open stroke path or both. closeFill and closeStroke move those paths into _committed with the
 * style in force, so a style has to be set before the segments it applies to. ops() joins the
 * committed steps and the open paths in a cached list, which touch() marks stale, and bounds and
 * hitTest read that list.
 */
#include "platform/display/Graphics.h"

#include "platform/display/CairoPath.h"

#include <algorithm>

namespace platform::display {

namespace {

// Control-point distance that makes four cubic curves approximate an ellipse.
constexpr double KAPPA = 0.5522847498;

// Takes the sign of the point against each edge; it is outside only when the signs are mixed, so
// both winding orders work and a point on an edge counts as inside. For (0,0), (4,0), (0,4) the
// point (1,1) gives 4, 8, 4 and is inside, while (5,5) gives 20 and -24 for the first two and is
// outside.
bool inTriangle(Point p, Point a, Point b, Point c) {
    const auto side = [](Point p1, Point p2, Point p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    const double d1 = side(p, a, b);
    const double d2 = side(p, b, c);
    const double d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Whether the point lies in the box around the path's points and control points, which holds the
// whole path, widened on every side by pad.
bool nearPath(const std::vector<PathCommand>& path, Point p, double pad) {
    if (path.empty()) {
        return false;
    }
    double minX = path.front().x1, maxX = minX, minY = path.front().y1, maxY = minY;
    const auto add = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const auto& c : path) {
        add(c.x1, c.y1);
        // Other commands leave x2 to y3 at 0; adding those would stretch the box to the origin.
        if (c.op == PathCommand::Op::CubicTo) {
            add(c.x2, c.y2);
            add(c.x3, c.y3);
        }
    }
    return p.x >= minX - pad && p.x <= maxX + pad && p.y >= minY - pad && p.y <= maxY + pad;
}

// How far a stroke can reach beyond its path's box: half its width, times what a mitre or a square
// cap adds at a corner, and a pixel for the flattening of curves.
double strokeReach(const LineStyle& line) {
    // A thickness of 0 counts as 1 here. The factor 1.5 covers the 1.42 half widths to a square
    // cap's corner. Thickness 10 with round joints reaches 5 × 1.5 + 1 = 8.5, with mitres limited
    // to 3 it reaches 5 × 3 + 1 = 16.
    const double half = (line.thickness > 0 ? line.thickness : 1) / 2;
    const double corner = line.joints == "miter" ? std::max(line.miterLimit, 1.5) : 1.5;
    return half * corner + 1;
}

// One pixel is enough, because cairo answers in-fill and in-stroke questions from the path's
// geometry and ignores the surface's size. The context is made once and shared by every Graphics,
// so hit tests must not run on two threads at once.
cairo_t* hitContext() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}

} // namespace

// One counter serves all surfaces. It is raised before it is returned, so the first value is 1.
std::uint64_t Graphics::nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

// Forgets the open paths and both styles as well as the committed steps, and puts the pen back at
// the origin. The version still moves forward, so a picture cached before the call no longer
// matches.
void Graphics::clear() {
    _committed.clear();
    _filling = false;
    _fill = {};
    _fillPath.clear();
    _stroking = false;
    _line = {};
    _strokePath.clear();
    _pen = {};
    touch();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool pixelHinting,
                         const std::string& scaleMode, const std::string& caps, const std::string& joints,
                         double miterLimit) {
    // Commits the segments drawn so far while _line still holds their style. The fill path stays
    // open, so one fill can have sides outlined in different styles.
    closeStroke();
    _stroking = !std::isnan(thickness);
    _line = {_stroking ? thickness : 0, color, alpha, pixelHinting, scaleMode, caps, joints, miterLimit};
    touch();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // Commits the previous shape under its own fill before _fill is overwritten.
    endFill();
    _filling = true;
    _fill = {};
    _fill.color = color;
    _fill.alpha = alpha;
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
    endFill();
    // Without a bitmap nothing is filled, and later segments reach the stroke path only. The test
    // comes before the move below, which empties the pointer.
    _filling = bitmap != nullptr;
    _fill = {};
    _fill.bitmap = std::move(bitmap);
    _fill.matrix = matrix;
    _fill.repeat = repeat;
    _fill.smooth = smooth;
}

void Graphics::endFill() {
    // The fill is committed ahead of the stroke still open, so that on replay the outline lands on
    // top. _filling must stay true until then, since closeFill drops the path otherwise.
    closeFill();
    closeStroke();
    _filling = false;
    touch();
}

void Graphics::moveTo(double x, double y) {
    _pen = {x, y};
    if (_filling) {
        _fillPath.push_back({PathCommand::Op::MoveTo, x, y});
    }
    if (_stroking) {
        _strokePath.push_back({PathCommand::Op::MoveTo, x, y});
    }
    touch();
}

void Graphics::lineTo(double x, double y) {
    append({PathCommand::Op::LineTo, x, y});
}

// Raises the quadratic to the same curve as a cubic: each control point lies two thirds of the way
// from an end to the quadratic's control point. From (0,0) by (3,3) to (6,0) they are (2,2) and
// (4,2).
void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    const Point p0 = _pen;
    append({PathCommand::Op::CubicTo, p0.x + 2.0 / 3.0 * (controlX - p0.x),
            p0.y + 2.0 / 3.0 * (controlY - p0.y), anchorX + 2.0 / 3.0 * (controlX - anchorX),
            anchorY + 2.0 / 3.0 * (controlY - anchorY), anchorX, anchorY});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY) {
    append({PathCommand::Op::CubicTo, c1x, c1y, c2x, c2y, anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) {
        ellipseHeight = ellipseWidth;
    }
    // Radii stop at half the side, where opposite corners meet: a width of 20 with ellipseWidth 60
    // gives 10, not 30. If either radius is 0 the corners are square.
    const double rx = std::clamp(ellipseWidth / 2, 0.0, width / 2);
    const double ry = std::clamp(ellipseHeight / 2, 0.0, height / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, width, height);
        return;
    }
    const double kx = rx * KAPPA;
    const double ky = ry * KAPPA;
    const double r = x + width;
    const double b = y + height;
    // Runs from the end of the top left corner through the top, right, bottom and left sides, and
    // closes with that corner's curve.
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

// x and y are the corner of the enclosing box, not the centre. The moveTo keeps a line from being
// drawn from the old pen position to the outline.
void Graphics::drawEllipse(double x, double y, double width, double height) {
    const double rx = width / 2;
    const double ry = height / 2;
    const double cx = x + rx;
    const double cy = y + ry;
    const double kx = rx * KAPPA;
    const double ky = ry * KAPPA;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
}

// A command that is unknown or lacks numbers is skipped and uses up no data. With commands 1, 3, 2
// and four numbers, the move takes two, the curve would need four and is passed over, and the line
// takes the last two.
void Graphics::drawPath(const std::vector<int>& commands, const std::vector<double>& data) {
    std::size_t i = 0;
    const auto has = [&](std::size_t n) { return i + n <= data.size(); };
    for (const int command : commands) {
        if (command == 1 && has(2)) {
            moveTo(data[i], data[i + 1]);
            i += 2;
        } else if (command == 2 && has(2)) {
            lineTo(data[i], data[i + 1]);
            i += 2;
        } else if (command == 3 && has(4)) {
            curveTo(data[i], data[i + 1], data[i + 2], data[i + 3]);
            i += 4;
        } else if (command == 6 && has(6)) {
            cubicCurveTo(data[i], data[i + 1], data[i + 2], data[i + 3], data[i + 4], data[i + 5]);
            i += 6;
        }
    }
}

void Graphics::drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices,
                             const std::vector<double>& uvs) {
    if (!_filling) {
        return;
    }
    // Commits the shape drawn so far, so the triangles come after it in the list. The fill stays
    // on, and the next segment starts a new path with it.
    closeFill();
    GraphicsOp op{GraphicsOp::Kind::Triangles, {}, _fill, {}, {vertices, indices, uvs}};
    _committed.push_back(std::move(op));
    touch();
}

// Rebuilds the list only after a drawing call, so repeated reads cost nothing. The reference
// points at _view, whose contents are replaced by the first read after further drawing; don't hold
// its elements across drawing calls.
const std::vector<GraphicsOp>& Graphics::ops() const {
    if (!_viewDirty) {
        return _view;
    }
    _view = _committed;
    if (_filling && !_fillPath.empty()) {
        _view.push_back({GraphicsOp::Kind::Fill, _fillPath, _fill, {}, {}});
    }
    if (_stroking && !_strokePath.empty()) {
        _view.push_back({GraphicsOp::Kind::Stroke, _strokePath, {}, _line, {}});
    }
    _viewDirty = false;
    return _view;
}

// Boxes control points too, so the result can be larger than a curve itself. A 10 × 10 rectangle
// at the origin with a line of 4 gives -2, -2, 14, 14.
Rectangle Graphics::bounds() const {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    const auto add = [&](double x, double y, double pad) {
        // The first point sets the box; starting from zeros would always include the origin.
        if (!any) {
            minX = x - pad, maxX = x + pad, minY = y - pad, maxY = y + pad;
            any = true;
            return;
        }
        minX = std::min(minX, x - pad);
        maxX = std::max(maxX, x + pad);
        minY = std::min(minY, y - pad);
        maxY = std::max(maxY, y + pad);
    };
    for (const auto& op : ops()) {
        const double pad = op.kind == GraphicsOp::Kind::Stroke ? std::max(op.line.thickness, 1.0) / 2 : 0;
        for (const auto& c : op.path) {
            add(c.x1, c.y1, pad);
            if (c.op == PathCommand::Op::CubicTo) {
                add(c.x2, c.y2, pad);
                add(c.x3, c.y3, pad);
            }
        }
        const auto& v = op.triangles.vertices;
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            add(v[i], v[i + 1], 0);
        }
    }
    return any ? Rectangle{minX, minY, maxX - minX, maxY - minY} : Rectangle{};
}

// Answers at the first step that holds the point, as order does not matter for a yes or no. Colour
// and alpha are not looked at, so a fully transparent fill is hit as well.
bool Graphics::hitTest(Point local) const {
    cairo_t* cr = hitContext();
    for (const auto& op : ops()) {
        if (op.kind == GraphicsOp::Kind::Triangles) {
            const auto& v = op.triangles.vertices;
            const std::size_t count =
                op.triangles.indices.empty() ? v.size() / 2 : op.triangles.indices.size();
            for (std::size_t t = 0; t + 2 < count; t += 3) {
                Point p[3];
                bool valid = true;
                for (int k = 0; k < 3; ++k) {
                    const std::size_t index = op.triangles.indices.empty()
                                                  ? t + k
                                                  : static_cast<std::size_t>(op.triangles.indices[t + k]);
                    // Skips a triangle with an index past the vertices. A negative index fails
                    // too, since -1 becomes a huge unsigned number.
                    valid = valid && 2 * index + 1 < v.size();
                    p[k] = valid ? Point{v[2 * index], v[2 * index + 1]} : Point{};
                }
                if (valid && inTriangle(local, p[0], p[1], p[2])) {
                    return true;
                }
            }
            continue;
        }
        // Building the path for cairo costs far more than this look at its box, which most points
        // of a frame's hit test fall outside.
        if (!nearPath(op.path, local, op.kind == GraphicsOp::Kind::Fill ? 1 : strokeReach(op.line))) {
            continue;
        }
        // The shared context may still hold the path of an earlier test.
        cairo_new_path(cr);
        appendCairoPath(cr, op.path);
        if (op.kind == GraphicsOp::Kind::Fill) {
            // Under this rule a rectangle drawn inside another in the same fill is a hole and is
            // not hit.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (cairo_in_fill(cr, local.x, local.y)) {
                return true;
            }
        } else {
            // cairo tests the stroke with the line settings of the context, so they must be set
            // first.
            applyCairoLineStyle(cr, op.line, 1);
            if (cairo_in_stroke(cr, local.x, local.y)) {
                return true;
            }
        }
    }
    cairo_new_path(cr);
    return false;
}

// An empty path first gets a move to the pen. That lets a shape begin with a line, and lets a
// stroke restarted by lineStyle continue where the last one ended.
void Graphics::append(const PathCommand& command) {
    if (_filling) {
        if (_fillPath.empty()) {
            _fillPath.push_back({PathCommand::Op::MoveTo, _pen.x, _pen.y});
        }
        _fillPath.push_back(command);
    }
    if (_stroking) {
        if (_strokePath.empty()) {
            _strokePath.push_back({PathCommand::Op::MoveTo, _pen.x, _pen.y});
        }
        _strokePath.push_back(command);
    }
    // A cubic keeps its end point in the third pair, the others in the first.
    _pen = command.op == PathCommand::Op::CubicTo ? Point{command.x3, command.y3}
                                                  : Point{command.x1, command.y1};
    touch();
}

void Graphics::closeFill() {
    if (_filling && !_fillPath.empty()) {
        _committed.push_back({GraphicsOp::Kind::Fill, std::move(_fillPath), _fill, {}, {}});
    }
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before reuse.
    _fillPath.clear();
    touch();
}

// Leaves _stroking and _line as they are; drawing on starts a new stroke from the pen in the same
// style.
void Graphics::closeStroke() {
    if (_stroking && !_strokePath.empty()) {
        _committed.push_back({GraphicsOp::Kind::Stroke, std::move(_strokePath), {}, _line, {}});
    }
    _strokePath.clear();
    touch();
}

} // namespace platform::display
