/*
 * Passes the sprite's own drawing to the painter; an empty one is skipped.
 */
#include "platform/display/Sprite.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

void Sprite::paintContent(ContentPainter& painter) const {
    if (!_graphics.empty()) {
        painter.paintGraphics(_graphics);
    }
}

} // namespace platform::display
