#pragma once

#include "platform/display/BitmapFilter.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace platform::display {

class BlurFilter;
class GlowFilter;
class GradientBevelFilter;

// Applies filters in place to a premultiplied ARGB32 image surface. Keeps its scratch rows,
// so that filtering the same sizes again allocates nothing.
class FilterProcessor {
public:
    void apply(cairo_surface_t* surface, const BitmapFilter& filter);

private:
    void blur(cairo_surface_t* surface, double blurX, double blurY, int passes);
    void glow(cairo_surface_t* surface, const GlowFilter& filter);
    void bevel(cairo_surface_t* surface, const GradientBevelFilter& filter);
    // Blurs one 8-bit plane of width × height in place.
    void blurPlane(std::vector<std::uint8_t>& plane, int width, int height, double blurX, double blurY,
                   int passes);
    void boxPass(std::uint8_t* data, int count, int stride, int radius);

    std::vector<std::uint32_t> _line;
    std::vector<std::uint8_t> _plane;
};

} // namespace platform::display
