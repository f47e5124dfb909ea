/*
 * Fits a text beside its icon, either by shrinking and centring the pair or by letting the icon
 * follow the field.
 */
#include "games/dravosklib/view/InfoTextTool.h"

#include <cmath>

namespace dravosklib::view {

namespace {

double fontSize(const platform::display::TextField& field) {
    return field.getTextFormat().size.value_or(field.defaultTextFormat().size.value_or(12));
}

double whole(double value) {
    return std::trunc(value);
}

} // namespace

void InfoTextTool::centerInfoText(const std::optional<symbol::InfoText>& infoText, const std::string& text) {
    if (!infoText) {
        return;
    }
    auto& field = *infoText->text;
    auto& icon = *infoText->symbol;
    field.setText(text);
    field.setAutoSize("left");
    double size = fontSize(field);
    // The lower bound ends the loop even if the text still wraps; a size of 10.5 goes to 10, not
    // 9.5.
    while (field.numLines() > 1 && size > MIN_FONT_SIZE) {
        size = std::max<double>(size - 1, MIN_FONT_SIZE);
        platform::display::TextFormat format;
        format.size = size;
        field.setTextFormat(format);
    }
    const double iconWidth = icon.width();
    const double gap = whole(std::abs(icon.x() + iconWidth - field.x()));
    const double span = whole(field.width() + iconWidth + gap);
    const double used = whole(field.textWidth() + iconWidth + gap);
    // With the icon at 0 and 20 wide, the field at 25 and 100 wide and a text width of 40, the gap
    // is 5, span 125 and used 65: the icon moves to 30 and the field to 55.
    icon.setX(whole(icon.x() + span / 2 - used / 2));
    field.setX(icon.x() + iconWidth + gap);
}

void InfoTextTool::setTextAndLayout(const std::optional<symbol::InfoText>& infoText, const std::string& text,
                                    const std::string& autoSize) {
    if (!infoText) {
        return;
    }
    // Read before the two setters, since either may move the field.
    const double before = infoText->text->x();
    infoText->text->setAutoSize(autoSize);
    infoText->text->setText(text);
    infoText->symbol->setX(infoText->symbol->x() + infoText->text->x() - before);
}

} // namespace dravosklib::view
