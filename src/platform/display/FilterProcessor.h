#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"

#include <cstdint>
#include <vector>

namespace platform::display {

class BlurFilter;
class GlowFilter;
class GradientBevelFilter;

// Applies filters in place to a picture. Keeps its scratch rows,
// so that filtering the same sizes again allocates nothing.
class FilterProcessor {
public:
    void apply(BitmapData& picture, const BitmapFilter& filter);

private:
    void blur(const BitmapData::PixelWrite& pixels, double blurX, double blurY, int passes);
    void glow(const BitmapData::PixelWrite& pixels, const GlowFilter& filter);
    void bevel(const BitmapData::PixelWrite& pixels, const GradientBevelFilter& filter);
    // Blurs one 8-bit plane of width × height in place.
    void blurPlane(std::vector<std::uint8_t>& plane, int width, int height, double blurX, double blurY,
                   int passes);
    void boxPass(std::uint8_t* data, int count, int stride, int radius);

    std::vector<std::uint32_t> _line;
    std::vector<std::uint8_t> _plane;
};

} // namespace platform::display
