/*
 * Hit-tests and paints a display object from shared pixel data; without data it is neither hit nor
 * painted.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

bool Bitmap::contentHit(Point local) const {
    if (!_data || !contentBounds().contains(local.x, local.y)) {
        return false;
    }
    // Alpha alone decides: 0x01FFFFFF is a hit, 0x00FFFFFF is not.
    return (_data->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) > 0;
}

void Bitmap::paintContent(ContentPainter& painter) const {
    if (_data && _data->width() > 0) {
        painter.paintBitmap(*this);
    }
}

} // namespace platform::display
