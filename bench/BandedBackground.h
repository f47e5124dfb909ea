#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

#include <memory>

namespace bench {

// The full-stage background of the frame benchmarks: sixteen bands of blue, opaque, so that the
// renderer copies it as a spinning game's background is copied.
inline platform::display::BitmapDataPtr bandedBackground(int width, int height) {
    auto shape = std::make_shared<platform::display::Shape>();
    for (int band = 0; band < 16; ++band) {
        shape->graphics().beginFill(0x102040 + band * 0x040408);
        shape->graphics().drawRect(0, band * height / 16.0, width, height / 16.0 + 1);
        shape->graphics().endFill();
    }
    auto bitmap = std::make_shared<platform::display::BitmapData>(width, height, false, 0);
    bitmap->draw(*shape);
    return bitmap;
}

} // namespace bench
