/*
 * Holds the settings of a glow and works out how far it spreads past the object on each axis.
 */
#pragma once

#include "platform/display/BitmapFilter.h"

#include <cstdint>

namespace platform::display {

// A blurred halo of one colour around (or, inner, inside) the object's opaque pixels.
class GlowFilter : public BitmapFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
        : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality),
          inner(inner), knockout(knockout) {}

    // An inner glow asks for no room outside the object. An outer one grows with quality: blurX 6
    // at quality 3 reaches 18.
    double reachX() const override { return inner ? 0 : blurX * quality; }
    double reachY() const override { return inner ? 0 : blurY * quality; }

    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;
};

} // namespace platform::display
