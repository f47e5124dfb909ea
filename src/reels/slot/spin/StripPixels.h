#pragma once

#include <cstdint>

#include "platform/display/BitmapData.h"

namespace slot::spin {

// The mean of a box of `window` bytes from their sum, sum / window rounded down, by a
// multiplication with a reciprocal fixed once per window, in single precision so that the
// blur's loop runs four channels at a time. Exact for every sum of up to 255 · window and
// windows from 2 up to 4096: (sum + ½) / window lies at least ½ / window from a whole number,
// and the float rounding of the reciprocal and the product moves it by less than 255 · 2⁻²²,
// which is smaller.
class BoxMean final {
public:
    explicit BoxMean(std::uint32_t window) : _reciprocal(1.0F / static_cast<float>(window)) {}
    unsigned char of(std::uint32_t sum) const {
        return static_cast<unsigned char>(static_cast<std::int32_t>(
            (static_cast<float>(static_cast<std::int32_t>(sum)) + 0.5F) * _reciprocal));
    }

private:
    float _reciprocal;
};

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
    // The same blur for rows firstRow … endRow − 1 of target only, the others left as they are.
    static void blurRows(const platform::display::BitmapData& source, platform::display::BitmapData& target,
                         std::int32_t blur, std::int32_t firstRow, std::int32_t endRow);
};

} // namespace slot::spin
