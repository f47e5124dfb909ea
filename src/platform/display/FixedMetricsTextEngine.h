#pragma once

#include "platform/display/TextEngine.h"

namespace platform::display {

// Text metrics that tests can work out by hand: every character advances 0.5 × its size (plus
// letter spacing), every line is 1.25 × the largest size on it high (plus leading between
// lines), lines break at "\n" and, when wrapping, before the word that does not fit. Draws
// nothing.
class FixedMetricsTextEngine : public TextEngine {
public:
    static constexpr double ADVANCE = 0.5;
    static constexpr double LINE_HEIGHT = 1.25;

    std::unique_ptr<TextLayout> layout(const StyledText& text, std::optional<double> wrapWidth) override;
};

} // namespace platform::display
