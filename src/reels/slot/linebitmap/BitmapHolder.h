#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"

namespace slot::linebitmap {

// One piece of a win-line set with the visibility and stacking rank an update wants for it.
struct BitmapHolder {
    std::shared_ptr<platform::display::Bitmap> bitmap;
    bool visible = false;
    std::int32_t zOrder = 0;
};

} // namespace slot::linebitmap
