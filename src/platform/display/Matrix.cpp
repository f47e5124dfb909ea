/*
 * Builds, applies, chains and inverts affine transforms. Each operation returns a new value and
 * leaves its operands alone.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display {

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
    // Skipping the trigonometry keeps b and c exactly 0 for unrotated objects.
    if (rotationDegrees == 0) {
        return {scaleX, 0, 0, scaleY, x, y};
    }
    const double radians = rotationDegrees * std::numbers::pi / 180.0;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, x, y};
}

Rectangle Matrix::apply(const Rectangle& r) const {
    if (r.isEmpty()) {
        return {};
    }
    // All four corners are needed, since after a rotation or a flip any of them may be the
    // outermost.
    const Point corners[] = {apply(Point{r.left(), r.top()}), apply(Point{r.right(), r.top()}),
                             apply(Point{r.left(), r.bottom()}), apply(Point{r.right(), r.bottom()})};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The order matters: a translation by 10 followed by a scaling by 2 gives tx = 20, while the
// reverse gives 10.
Matrix Matrix::then(const Matrix& next) const {
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    // Only a determinant of exactly 0 takes this path, which avoids the division below.
    if (det == 0) {
        return {0, 0, 0, 0, -tx, -ty};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace platform::display
