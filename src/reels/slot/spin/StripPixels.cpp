#include "reels/slot/spin/StripPixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <cairo.h>

namespace slot::spin {

namespace {

struct Rows {
    unsigned char* data;
    int stride;
    int width;
    int height;
};

Rows rowsOf(const platform::display::BitmapData& bitmap) {
    cairo_surface_t* surface = bitmap.surface();
    if (surface == nullptr || bitmap.width() == 0 || bitmap.height() == 0) {
        return {nullptr, 0, 0, 0};
    }
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), bitmap.width(),
            bitmap.height()};
}

} // namespace

void StripPixels::copyRows(const platform::display::BitmapData& source, std::int32_t sourceRow,
                           std::int32_t rows, platform::display::BitmapData& target, std::int32_t targetRow) {
    const Rows from = rowsOf(source);
    const Rows to = rowsOf(target);
    if (from.data == nullptr || to.data == nullptr) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(std::min(from.width, to.width)) * 4;
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::int32_t sy = sourceRow + row;
        const std::int32_t ty = targetRow + row;
        if (sy < 0 || sy >= from.height || ty < 0 || ty >= to.height) {
            continue;
        }
        std::memcpy(to.data + static_cast<std::size_t>(ty) * to.stride,
                    from.data + static_cast<std::size_t>(sy) * from.stride, bytes);
    }
    cairo_surface_mark_dirty(target.surface());
}

void StripPixels::blurVertical(const platform::display::BitmapData& source,
                               platform::display::BitmapData& target, std::int32_t blur) {
    blurRows(source, target, blur, 0, source.height());
}

void StripPixels::blurRows(const platform::display::BitmapData& source, platform::display::BitmapData& target,
                           std::int32_t blur, std::int32_t firstRow, std::int32_t endRow) {
    const Rows from = rowsOf(source);
    const Rows to = rowsOf(target);
    if (from.data == nullptr || to.data == nullptr || from.width != to.width || from.height != to.height) {
        return;
    }
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, from.height);
    if (firstRow >= endRow) {
        return;
    }
    const int radius = std::max(blur, 0) / 2;
    if (radius == 0) {
        copyRows(source, firstRow, endRow - firstRow, target, firstRow);
        return;
    }
    const BoxMean mean(2 * radius + 1);
    const int channels = from.width * 4;
    const auto rowAt = [&from](int y) {
        return from.data + static_cast<std::size_t>(std::clamp(y, 0, from.height - 1)) * from.stride;
    };
    // Running sums per channel over the window, slid down one row at a time. The buffer is
    // one thread's scratch, kept between calls.
    thread_local std::vector<std::uint32_t> sums;
    sums.assign(static_cast<std::size_t>(channels), 0);
    std::uint32_t* const sum = sums.data();
    for (int y = firstRow - radius; y <= firstRow + radius; ++y) {
        const unsigned char* row = rowAt(y);
        for (int c = 0; c < channels; ++c) {
            sum[c] += row[c];
        }
    }
    for (int y = firstRow; y < endRow; ++y) {
        unsigned char* out = to.data + static_cast<std::size_t>(y) * to.stride;
        const unsigned char* leaving = rowAt(y - radius);
        const unsigned char* entering = rowAt(y + radius + 1);
        for (int c = 0; c < channels; ++c) {
            out[c] = mean.of(sum[c]);
            sum[c] += entering[c] - leaving[c];
        }
    }
    cairo_surface_mark_dirty(target.surface());
}

} // namespace slot::spin
