#pragma once

#include <cstdint>

#include "platform/display/BitmapData.h"

namespace slot::spin {

// The two per-frame pixel jobs of a reel strip, done straight on the pictures' pixel rows:
// copying rows of a symbol picture into the strip, and the vertical speed blur. Both run once
// per reel per frame, so they work in place without allocating.
class StripPixels final {
public:
    StripPixels() = delete;

    // Copies rows sourceRow … sourceRow + rows − 1 of source to targetRow … of target, over the
    // width both share; rows outside either picture are left out.
    static void copyRows(const platform::display::BitmapData& source, std::int32_t sourceRow,
                         std::int32_t rows, platform::display::BitmapData& target, std::int32_t targetRow);

    // Writes source blurred vertically into target (same size): each pixel becomes the mean of
    // the blur + 1 rows centred on it, rows beyond the edges repeating the edge rows.
    static void blurVertical(const platform::display::BitmapData& source,
                             platform::display::BitmapData& target, std::int32_t blur);
};

} // namespace slot::spin
