#include "platform/display/Bitmap.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

void Bitmap::paintContent(ContentPainter& painter) const {
    if (_data && _data->width() > 0) {
        painter.paintBitmap(*this);
    }
}

} // namespace platform::display
