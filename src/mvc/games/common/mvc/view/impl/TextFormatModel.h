#pragma once

#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace games::common::mvc::view::impl {

// Position, size and format of a text field, with an optional outline glow. A font class is
// the name of a font the program embeds; it wins over the font face.
class TextFormatModel {
public:
    TextFormatModel(double x, double y, std::uint32_t width, std::uint32_t height, std::uint32_t fontSize,
                    std::string alignment, std::uint32_t fontColor, std::optional<std::string> fontFace = {},
                    std::optional<std::string> fontClass = {}, std::uint32_t letterSpacing = 0,
                    bool bold = false);

    // Places, sizes and formats the field; an x or y that is not a number keeps the field's.
    void applyOn(platform::display::TextField& textField) const;
    platform::display::TextFormat returnTextFormat() const;
    // Takes effect at the next applyOn.
    void addStroke(std::uint32_t colour, double strength, double blur, std::int32_t quality = 1);

    bool bold() const { return _bold; }
    std::uint32_t letterSpacing() const { return _letterSpacing; }
    const std::string& alignment() const { return _alignment; }
    const std::optional<std::string>& fontClass() const { return _fontClass; }
    const std::optional<std::string>& fontFace() const { return _fontFace; }
    std::uint32_t fontSize() const { return _fontSize; }
    std::uint32_t fontColor() const { return _fontColor; }
    std::uint32_t width() const { return _width; }
    std::uint32_t height() const { return _height; }
    std::string toString() const;

private:
    double _x;
    double _y;
    std::uint32_t _width;
    std::uint32_t _height;
    std::uint32_t _fontSize;
    std::string _alignment;
    std::uint32_t _fontColor;
    std::optional<std::string> _fontFace;
    std::optional<std::string> _fontClass;
    std::uint32_t _letterSpacing;
    bool _bold;
    std::uint32_t _strokeColor = 0;
    double _strokeStrength = std::nan("");
    double _strokeBlur = std::nan("");
    std::int32_t _strokeQuality = 0;
};

} // namespace games::common::mvc::view::impl
