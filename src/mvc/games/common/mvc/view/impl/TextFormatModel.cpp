/*
 * Turns stored layout and font values into a TextFormat and writes them to a text field. applyOn
 * starts from returnTextFormat, then adds the embedded font, the position, the size and the glow.
 * The format is built anew on each call, so one model can serve several fields.
 */
#include "mvc/games/common/mvc/view/impl/TextFormatModel.h"

#include "platform/display/GlowFilter.h"

namespace games::common::mvc::view::impl {

namespace {
constexpr const char* ADVANCED_ANTI_ALIAS = "advanced";
}

TextFormatModel::TextFormatModel(double x, double y, std::uint32_t width, std::uint32_t height,
                                 std::uint32_t fontSize, std::string alignment, std::uint32_t fontColor,
                                 std::optional<std::string> fontFace, std::optional<std::string> fontClass,
                                 std::uint32_t letterSpacing, bool bold)
    : _x(x), _y(y), _width(width), _height(height), _fontSize(fontSize), _alignment(std::move(alignment)),
      _fontColor(fontColor), _fontFace(std::move(fontFace)), _fontClass(std::move(fontClass)),
      _letterSpacing(letterSpacing), _bold(bold) {}

platform::display::TextFormat TextFormatModel::returnTextFormat() const {
    platform::display::TextFormat format;
    format.align = _alignment;
    format.color = _fontColor;
    format.size = _fontSize;
    format.letterSpacing = _letterSpacing;
    format.bold = _bold;
    // An unset or empty face leaves the format's own default font in place. The font class is not
    // looked at here, so a caller who needs the embedded font has to go through applyOn.
    if (_fontFace && !_fontFace->empty()) {
        format.font = *_fontFace;
    }
    return format;
}

void TextFormatModel::applyOn(platform::display::TextField& textField) const {
    if (!std::isnan(_x)) {
        textField.setX(_x);
    }
    if (!std::isnan(_y)) {
        textField.setY(_y);
    }
    textField.setWidth(_width);
    textField.setHeight(_height);
    textField.setSelectable(false);
    auto format = returnTextFormat();
    // The class replaces any face already in the format. This has to happen before the two format
    // calls below, which both take the finished format.
    if (_fontClass) {
        format.font = *_fontClass;
        textField.setEmbedFonts(true);
        textField.setAntiAliasType(ADVANCED_ANTI_ALIAS);
    }
    textField.setDefaultTextFormat(format);
    textField.setTextFormat(format);
    std::vector<platform::display::BitmapFilterPtr> filters;
    // A strength that is not a number means no stroke was added; 0 still counts as a stroke.
    // Without one the field is handed an empty filter list.
    if (!std::isnan(_strokeStrength)) {
        filters.push_back(std::make_shared<platform::display::GlowFilter>(
            _strokeColor, 1.0, _strokeStrength, _strokeStrength, _strokeBlur, _strokeQuality, false, false));
    }
    textField.setFilters(std::move(filters));
}

void TextFormatModel::addStroke(std::uint32_t colour, double strength, double blur, std::int32_t quality) {
    _strokeColor = colour;
    _strokeStrength = strength;
    _strokeBlur = blur;
    _strokeQuality = quality;
}

// Names the font by the same precedence as applyOn: class first, then face, then nothing.
std::string TextFormatModel::toString() const {
    return "[TextFormatModel] fontSize=" + std::to_string(_fontSize) + ", alignment=" + _alignment +
           ", font=" + _fontClass.value_or(_fontFace.value_or("")) + ", width=" + std::to_string(_width) +
           ", height=" + std::to_string(_height);
}

} // namespace games::common::mvc::view::impl
