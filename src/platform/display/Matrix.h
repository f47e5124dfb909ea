#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// A 2-D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate by degrees clockwise (y down), then translate: a display object's placement.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDegrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle.
    Rectangle apply(const Rectangle& r) const;
    // This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    // The inverse; a singular matrix inverts to a matrix that maps everything to its origin.
    Matrix inverted() const;
    bool isIdentity() const { return *this == Matrix{}; }

    bool operator==(const Matrix&) const = default;
};

} // namespace platform::display
