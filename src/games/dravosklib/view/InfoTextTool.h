#pragma once

#include "games/dravosklib/symbol/InfoText.h"

#include <cstdint>
#include <string>

namespace dravosklib::view {

// Lays out the info lines of the win plans.
class InfoTextTool final {
public:
    InfoTextTool() = delete;

    // The font stops shrinking here, as the text-fitting controller's does: a text that cannot
    // fit on one line at any size would otherwise shrink it for ever.
    static constexpr std::uint32_t MIN_FONT_SIZE = 10;

    // Puts the text in, shrinks the font while the text wraps, then centres icon and text as one
    // group in the room that the icon, the gap and the whole field take. Nothing without an element.
    static void centerInfoText(const std::optional<symbol::InfoText>& infoText, const std::string& text);
    // Sets the field's auto-size mode and the text, and moves the icon as far as the field moved.
    static void setTextAndLayout(const std::optional<symbol::InfoText>& infoText, const std::string& text,
                                 const std::string& autoSize);
};

} // namespace dravosklib::view
