#pragma once

#include "platform/display/BitmapFilter.h"

namespace platform::display {

// A box blur; quality is the number of passes (three approximate a Gaussian).
class BlurFilter : public BitmapFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX(blurX), blurY(blurY), quality(quality) {}

    double reachX() const override { return blurX * quality; }
    double reachY() const override { return blurY * quality; }

    double blurX;
    double blurY;
    int quality;
};

} // namespace platform::display
