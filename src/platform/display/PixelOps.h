/*
 * Converts single pixels between straight and premultiplied colour in integer arithmetic, rounding
 * to nearest. transform() goes through both conversions, because multipliers and offsets are meant
 * for straight channels.
 */
#pragma once

#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cstdint>

namespace platform::display {

// Conversions between straight 0xAARRGGBB and Cairo's premultiplied ARGB32 pixels.
struct PixelOps {
    static std::uint32_t premultiply(std::uint32_t argb) {
        const std::uint32_t a = argb >> 24;
        const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
               scale(argb & 0xFF);
    }

    static std::uint32_t unpremultiply(std::uint32_t pixel) {
        const std::uint32_t a = pixel >> 24;
        // A transparent pixel holds no colour to recover, and the division below needs a nonzero
        // alpha.
        if (a == 0) {
            return 0;
        }
        const auto scale = [a](std::uint32_t c) {
            // The cap handles a channel larger than its alpha. Rounding can cost a step: at alpha
            // 128, 200 premultiplies to 100 and comes back as 199.
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
        };
        return (a << 24) | (scale((pixel >> 16) & 0xFF) << 16) | (scale((pixel >> 8) & 0xFF) << 8) |
               scale(pixel & 0xFF);
    }

    // Applies a colour transform to one premultiplied pixel.
    static std::uint32_t transform(std::uint32_t pixel, const ColorTransform& t) {
        const std::uint32_t straight = unpremultiply(pixel);
        const auto channel = [](double value, double multiplier, double offset) {
            // Clamping comes before the conversion, since a negative double cannot be cast to
            // unsigned; adding 0.5 then rounds, and 255.5 still truncates to 255.
            return static_cast<std::uint32_t>(std::clamp(value * multiplier + offset, 0.0, 255.0) + 0.5);
        };
        const std::uint32_t a = channel(straight >> 24, t.alphaMultiplier, t.alphaOffset);
        const std::uint32_t r = channel((straight >> 16) & 0xFF, t.redMultiplier, t.redOffset);
        const std::uint32_t g = channel((straight >> 8) & 0xFF, t.greenMultiplier, t.greenOffset);
        const std::uint32_t b = channel(straight & 0xFF, t.blueMultiplier, t.blueOffset);
        return premultiply((std::min<std::uint32_t>(a, 255) << 24) | (std::min<std::uint32_t>(r, 255) << 16) |
                           (std::min<std::uint32_t>(g, 255) << 8) | std::min<std::uint32_t>(b, 255));
    }
};

} // namespace platform::display
