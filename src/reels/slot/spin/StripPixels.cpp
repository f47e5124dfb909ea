/*
 * Copies and blurs pixel rows directly in bitmap memory, at four bytes per pixel. A full blur is
 * the row-range blur over the whole height, and a blur too small to mix rows becomes a plain copy.
 * The blur keeps one running sum per byte column, so its cost per row does not grow with the
 * radius.
 */
#include "reels/slot/spin/StripPixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace slot::spin {

void StripPixels::copyRows(const platform::display::BitmapData& source, std::int32_t sourceRow,
                           std::int32_t rows, platform::display::BitmapData& target, std::int32_t targetRow) {
    if (source.width() == 0 || source.height() == 0 || target.width() == 0 || target.height() == 0) {
        return;
    }
    const platform::display::BitmapData::Pixels from = source.pixels();
    const platform::display::BitmapData::PixelWrite to = target.writePixels();
    // Copying starts at the left edge of both pictures and stops at the narrower width, so neither
    // row is overrun.
    const std::size_t bytes = static_cast<std::size_t>(std::min(from.width(), to.width())) * 4;
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::int32_t sy = sourceRow + row;
        const std::int32_t ty = targetRow + row;
        if (sy < 0 || sy >= from.height() || ty < 0 || ty >= to.height()) {
            continue;
        }
        // Rows of one picture may be moved within it.
        std::memmove(to.row(ty), from.row(sy), bytes);
    }
}

void StripPixels::blurVertical(const platform::display::BitmapData& source,
                               platform::display::BitmapData& target, std::int32_t blur) {
    blurRows(source, target, blur, 0, source.height());
}

void StripPixels::blurRows(const platform::display::BitmapData& source, platform::display::BitmapData& target,
                           std::int32_t blur, std::int32_t firstRow, std::int32_t endRow) {
    if (source.width() == 0 || source.height() == 0 || source.width() != target.width() ||
        source.height() != target.height()) {
        return;
    }
    // Only the output rows are clipped to this range. The window still reads source rows outside
    // it, so ranges blurred separately match a single full pass.
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, source.height());
    if (firstRow >= endRow) {
        return;
    }
    // Blur 4 and 5 both give radius 2 and a window of 5 rows; blur 1, 0 or a negative value gives
    // radius 0.
    const int radius = std::max(blur, 0) / 2;
    if (radius == 0) {
        copyRows(source, firstRow, endRow - firstRow, target, firstRow);
        return;
    }
    const BoxMean mean(2 * radius + 1);
    const platform::display::BitmapData::Pixels from = source.pixels();
    // Source and target must be separate pictures: a row leaves the window after the same row of
    // the target has been written, and its original bytes are needed then.
    const platform::display::BitmapData::PixelWrite to = target.writePixels();
    const int channels = from.width() * 4;
    const auto rowAt = [&from](int y) {
        return reinterpret_cast<const unsigned char*>(from.row(std::clamp(y, 0, from.height() - 1)));
    };
    // Running sums per channel over the window, slid down one row at a time. The buffer is
    // one thread's scratch, kept between calls.
    thread_local std::vector<std::uint32_t> sums;
    sums.assign(static_cast<std::size_t>(channels), 0);
    std::uint32_t* const sum = sums.data();
    // Fills the window for the first output row. At row 0 with radius 2, row 0 counts three times:
    // column values 10, 20, 30 sum to 80, and the mean is 16.
    for (int y = firstRow - radius; y <= firstRow + radius; ++y) {
        const unsigned char* row = rowAt(y);
        for (int c = 0; c < channels; ++c) {
            sum[c] += row[c];
        }
    }
    for (int y = firstRow; y < endRow; ++y) {
        auto* out = reinterpret_cast<unsigned char*>(to.row(y));
        const unsigned char* leaving = rowAt(y - radius);
        const unsigned char* entering = rowAt(y + radius + 1);
        for (int c = 0; c < channels; ++c) {
            out[c] = mean.of(sum[c]);
            // Slides the window only after the mean is written. A negative difference wraps in
            // unsigned arithmetic and still adds up correctly: 500 with 50 entering and 200
            // leaving becomes 350.
            sum[c] += entering[c] - leaving[c];
        }
    }
}

} // namespace slot::spin
