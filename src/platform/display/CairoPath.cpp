/*
 * Translates recorded path commands and line styles into Cairo state. Neither function strokes or
 * fills; the caller does that afterwards.
 */
#include "platform/display/CairoPath.h"

namespace platform::display {

void appendCairoPath(cairo_t* cr, const std::vector<PathCommand>& path) {
    // Commands are added to whatever path the context already holds. A cubic's first two points
    // are its controls and the third is its end.
    for (const auto& command : path) {
        switch (command.op) {
        case PathCommand::Op::MoveTo:
            cairo_move_to(cr, command.x1, command.y1);
            break;
        case PathCommand::Op::LineTo:
            cairo_line_to(cr, command.x1, command.y1);
            break;
        case PathCommand::Op::CubicTo:
            cairo_curve_to(cr, command.x1, command.y1, command.x2, command.y2, command.x3, command.y3);
            break;
        }
    }
}

void applyCairoLineStyle(cairo_t* cr, const LineStyle& style, double alpha) {
    // A thickness of 0 or less is drawn 1 unit wide. Cap and joint names not listed below fall
    // back to round.
    cairo_set_line_width(cr, style.thickness > 0 ? style.thickness : 1);
    cairo_set_line_cap(cr, style.caps == "none"     ? CAIRO_LINE_CAP_BUTT
                           : style.caps == "square" ? CAIRO_LINE_CAP_SQUARE
                                                    : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, style.joints == "miter"   ? CAIRO_LINE_JOIN_MITER
                            : style.joints == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                                      : CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(cr, style.miterLimit);
    // 0xFF8000 gives red 1, green about 0.5 and blue 0; the style's own alpha is multiplied by the
    // caller's.
    cairo_set_source_rgba(cr, ((style.color >> 16) & 0xFF) / 255.0, ((style.color >> 8) & 0xFF) / 255.0,
                          (style.color & 0xFF) / 255.0, style.alpha * alpha);
}

} // namespace platform::display
