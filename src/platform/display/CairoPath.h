#pragma once

#include "platform/display/Graphics.h"

#include <cairo.h>

#include <vector>

namespace platform::display {

// Replays a recorded path into the current path of a Cairo context.
void appendCairoPath(cairo_t* cr, const std::vector<PathCommand>& path);

// Applies the line style's thickness, caps, joints and colour to a Cairo context.
void applyCairoLineStyle(cairo_t* cr, const LineStyle& style, double alpha);

} // namespace platform::display
