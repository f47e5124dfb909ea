#pragma once

#include "platform/display/BitmapFilter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

// A bevel lit with a colour gradient. The renderer measures, for every covered pixel, how the
// blurred cover changes along `angle` over `distance`, and maps that slope onto the gradient:
// edges facing the light take ratio 0, flat cover ratio 127.5, edges turned away ratio 255.
// Colours and alphas are interpolated between their ratios, and the tint is laid over the
// object's own pixels (an inner bevel; outer bevels are drawn the same way, inside).
class GradientBevelFilter : public BitmapFilter {
public:
    GradientBevelFilter() = default;

    // An inner bevel draws nothing outside the object, but it needs the empty room around it:
    // the slope at an edge compares the cover inside with the cover outside.
    double reachX() const override { return distance + blurX * quality; }
    double reachY() const override { return distance + blurY * quality; }

    double distance = 4;
    double angle = 45;
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    std::string type = "inner";
    bool knockout = false;
};

} // namespace platform::display
