/*
 * Holds a position and size and derives the edges from them. unite() and intersection() return new
 * rectangles and treat a missing area as empty.
 */
#pragma once

#include "platform/display/Point.h"

#include <algorithm>

namespace platform::display {

// An axis-aligned rectangle; an empty one (no width or no height) is the neutral element of
// unite(), so bounds of nothing stay nothing.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are excluded: a rectangle from 0 with width 10 contains 0 but not
    // 10, so neighbours sharing an edge do not both claim a point.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }

    Rectangle unite(const Rectangle& other) const {
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        const double l = std::min(x, other.x);
        const double t = std::min(y, other.y);
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }

    Rectangle intersection(const Rectangle& other) const {
        const double l = std::max(x, other.x);
        const double t = std::max(y, other.y);
        const double r = std::min(right(), other.right());
        const double b = std::min(bottom(), other.bottom());
        // Rectangles that merely touch count as not overlapping, and the result never has a
        // negative size.
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }

    // Compares the four fields exactly, so two empty rectangles at different positions are
    // unequal.
    bool operator==(const Rectangle&) const = default;
};

} // namespace platform::display
