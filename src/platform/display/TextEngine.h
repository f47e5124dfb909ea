#pragma once

#include "platform/display/StyledText.h"
#include "platform/display/TextLayout.h"

#include <memory>
#include <optional>

namespace platform::display {

// Lays out styled text. The process has one current engine: Pango with the installed fonts,
// or, for tests that compute expected sizes by hand, fixed metrics.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    // Breaks lines at wrapWidth when given; the paragraph format of the first run holds for all.
    virtual std::unique_ptr<TextLayout> layout(const StyledText& text, std::optional<double> wrapWidth) = 0;

    static TextEngine& current();
    // Null restores the Pango engine.
    static void setCurrent(std::shared_ptr<TextEngine> engine);
};

} // namespace platform::display
