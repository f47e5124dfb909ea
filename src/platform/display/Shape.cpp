/*
 * Passes the shape's drawing to the painter, or makes no call when it is empty.
 */
#include "platform/display/Shape.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

void Shape::paintContent(ContentPainter& painter) const {
    if (!_graphics.empty()) {
        painter.paintGraphics(_graphics);
    }
}

} // namespace platform::display
