#pragma once

#include <cstdint>

#include "platform/display/BitmapData.h"

namespace slot::spin {

// The mean of a box of `window` bytes from their sum, sum / window rounded down, by a
// multiplication with a reciprocal fixed once per window: the same result as the division for
// every sum of up to 255 · window, for windows from 2 up to 4096 (255 · window² stays below
// 2^32, so the reciprocal's rounding error never reaches the next whole number).
class BoxMean final {
public:
    explicit BoxMean(std::uint32_t window)
        : _reciprocal(static_cast<std::uint32_t>(((std::uint64_t{1} << 32) + window - 1) / window)) {}
    unsigned char of(std::uint32_t sum) const {
        return static_cast<unsigned char>((std::uint64_t{sum} * _reciprocal) >> 32);
    }

private:
    std::uint32_t _reciprocal;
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
