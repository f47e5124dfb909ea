#pragma once

#include <cairo.h>

namespace platform::display {

// Text laid out once for a given box; measured and drawn until the text or box changes.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    // The widest line and the height of all lines, in pixels; 0 for no text.
    virtual double textWidth() const = 0;
    virtual double textHeight() const = 0;
    virtual int numLines() const = 0;
    // Draws with the top-left corner of the text at the current point's origin (0, 0).
    virtual void draw(cairo_t* cr, double alpha) const = 0;
};

} // namespace platform::display
