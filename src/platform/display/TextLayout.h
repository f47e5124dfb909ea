#pragma once

#include <cairo.h>

#include <cstddef>

namespace platform::display {

// A caret's place in laid-out text: its x, and the top and height of its line.
struct TextCaret {
    double x = 0;
    double top = 0;
    double height = 0;
};

// Text laid out once for a given box; measured and drawn until the text or box changes.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    // The widest line and the height of all lines, in pixels; 0 for no text.
    virtual double textWidth() const = 0;
    virtual double textHeight() const = 0;
    virtual int numLines() const = 0;
    // Where a caret before the byte at `offset` of the laid-out text stands, from the text's
    // top-left corner; at the end of the text for an offset past it.
    virtual TextCaret caretAt(std::size_t offset) const = 0;
    // Draws with the top-left corner of the text at the current point's origin (0, 0).
    virtual void draw(cairo_t* cr, double alpha) const = 0;
};

} // namespace platform::display
