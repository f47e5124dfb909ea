#pragma once

#include <cstdint>

namespace platform::display {

// Per-channel multipliers and offsets (offsets in 0..255 units) applied to every drawn pixel.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    // Sets the offsets to draw everything in one colour 0xRRGGBB, as a tint.
    void setColor(std::uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    // This transform applied after `inner`.
    ColorTransform concat(const ColorTransform& inner) const {
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redOffset + redMultiplier * inner.redOffset,
                greenOffset + greenMultiplier * inner.greenOffset,
                blueOffset + blueMultiplier * inner.blueOffset,
                alphaOffset + alphaMultiplier * inner.alphaOffset};
    }
    bool isIdentity() const { return *this == ColorTransform{}; }
    // Only alphaMultiplier differs from identity: drawable as plain opacity.
    bool isAlphaOnly() const {
        ColorTransform other = *this;
        other.alphaMultiplier = 1;
        return other.isIdentity();
    }

    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform::display
