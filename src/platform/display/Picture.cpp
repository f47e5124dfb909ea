/*
 * Passes the whole picture to the painter, which decides how to handle it.
 */
#include "platform/display/Picture.h"

#include "platform/display/ContentPainter.h"

namespace platform::display {

void Picture::paintContent(ContentPainter& painter) const {
    painter.paintPicture(*this);
}

} // namespace platform::display
