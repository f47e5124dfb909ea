#pragma once

#include "platform/display/TextEngine.h"

#include <pango/pangocairo.h>

#include <string>

namespace platform::display {

// Text with Pango and the installed fonts. Metrics are unhinted, so a layout measures the same
// at every scale and can be drawn under any transform.
class PangoTextEngine : public TextEngine {
public:
    PangoTextEngine();
    ~PangoTextEngine() override;
    PangoTextEngine(const PangoTextEngine&) = delete;
    PangoTextEngine& operator=(const PangoTextEngine&) = delete;

    std::unique_ptr<TextLayout> layout(const StyledText& text, std::optional<double> wrapWidth) override;

    // The installed family that stands for a requested one.
    static std::string familyFor(const std::string& requested);

private:
    PangoContext* _context;
};

} // namespace platform::display
