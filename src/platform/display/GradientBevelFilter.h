#pragma once

#include "platform/display/BitmapFilter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

// A bevel lit with a colour gradient. The renderer draws it as a light inner edge from the
// first colour and a dark one from the last, offset by `distance` along `angle`: an
// approximation that keeps the look without a full gradient map.
class GradientBevelFilter : public BitmapFilter {
public:
    GradientBevelFilter() = default;

    double reachX() const override { return type == "inner" ? 0 : distance + blurX * quality; }
    double reachY() const override { return type == "inner" ? 0 : distance + blurY * quality; }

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
