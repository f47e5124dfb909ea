/*
 * Builds plain display objects in code: a rounded box, and a text field whose look is fixed before
 * it has any text. Each call returns a new object that the caller places and adds itself.
 */
#include "gui/forms/winForm/WinFormArt.h"

namespace forms::winform {

std::shared_ptr<platform::display::Shape> WinFormArt::panel(double width, double height, std::uint32_t fill,
                                                            std::uint32_t stroke, double corner) {
    auto shape = std::make_shared<platform::display::Shape>();
    // The line style is set before the box is drawn, so the outline belongs to it.
    shape->graphics().lineStyle(2, stroke);
    shape->graphics().beginFill(fill);
    shape->graphics().drawRoundRect(0, 0, width, height, corner);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<platform::display::TextField> WinFormArt::textField(double size, bool bold, double width,
                                                                    double height) {
    auto field = std::make_shared<platform::display::TextField>();
    // SkinnableButton::setUp looks up a skin's label by this same name.
    field->setName("text_txt");
    platform::display::TextFormat format;
    format.font = FONT;
    format.size = size;
    format.bold = bold;
    format.color = 0xFFFFFF;
    format.align = "center";
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(height);
    field->setSelectable(false);
    return field;
}

} // namespace forms::winform
