/*
 * Makes the styled pieces that forms are put together from, and a progress panel that is laid over
 * a form. The input, warning and button builders start from the plain text field and change what
 * differs. The pieces come back without a parent, so the caller adds them to its form and sets the
 * listeners.
 */
#include "host/forms/loginForm/FormParts.h"

namespace forms::loginForm {

using platform::display::Sprite;
using platform::display::TextField;

std::shared_ptr<Sprite> FormParts::panel(double width, double height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().lineStyle(2, 0x6c7890);
    sprite->graphics().beginFill(0x1b1f2a, 0.96);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return sprite;
}

std::shared_ptr<TextField> FormParts::text(const std::string& name, const std::string& content, double x,
                                           double y, double width, std::uint32_t color) {
    auto field = std::make_shared<TextField>();
    field->setName(name);
    field->setX(x);
    field->setY(y);
    field->setWidth(width);
    field->setHeight(20);
    platform::display::TextFormat format;
    format.size = 13;
    format.color = color;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    // Server and user texts are shown as they stand, never read as markup.
    field->setText(content);
    return field;
}

// Undoes the unselectable state that text() sets, so the user can edit the field.
std::shared_ptr<TextField> FormParts::input(const std::string& name, double x, double y, double width) {
    auto field = text(name, "", x, y, width, 0x101010);
    field->setType("input");
    field->setSelectable(true);
    field->setBackground(true);
    field->setBackgroundColor(0xf4f4f4);
    field->setNeedsSoftKeyboard(true);
    return field;
}

// Starts hidden; the owning form makes it visible when its check fails.
std::shared_ptr<TextField> FormParts::warning(const std::string& name, const std::string& content, double x,
                                              double y, double width) {
    auto field = text(name, content, x, y, width, 0xff5a5a);
    field->setVisible(false);
    return field;
}

std::shared_ptr<Sprite> FormParts::button(const std::string& name, const std::string& label, double x,
                                          double y, double width) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    sprite->setX(x);
    sprite->setY(y);
    sprite->graphics().beginFill(0x3a4560);
    sprite->graphics().drawRect(0, 0, width, 26);
    sprite->graphics().endFill();
    // The 20 high caption at y 4 ends at 24, inside the 26 high button.
    auto caption = text("label", label, 0, 4, width);
    platform::display::TextFormat format = caption->defaultTextFormat();
    format.align = "center";
    format.bold = true;
    caption->setDefaultTextFormat(format);
    // The label is set again because a default format applies to text set after it.
    caption->setText(label);
    sprite->addChild(caption);
    // Keeps the caption from taking the mouse, so clicks have the button itself as their target.
    sprite->setMouseChildren(false);
    sprite->setButtonMode(true);
    sprite->setUseHandCursor(true);
    return sprite;
}

std::shared_ptr<ProgressScreen> ProgressScreen::create(double width, double height) {
    auto screen = std::make_shared<ProgressScreen>();
    screen->addChild(FormParts::panel(width, height));
    // Centres the 20 high line: in a panel 320 by 140 it stands at y 60, 300 wide, with 10 free on
    // each side.
    screen->progress_txt = FormParts::text("progress_txt", "", 10, height / 2 - 10, width - 20);
    platform::display::TextFormat format = screen->progress_txt->defaultTextFormat();
    format.align = "center";
    screen->progress_txt->setDefaultTextFormat(format);
    screen->addChild(screen->progress_txt);
    return screen;
}

// The panel is created on the first call and kept in the caller's pointer. Later calls change only
// the message, so a new width or height has no effect then.
void ProgressScreen::showOver(platform::display::DisplayObjectContainer& form,
                              std::shared_ptr<ProgressScreen>& panel, double width, double height,
                              const std::string& message) {
    if (!panel) {
        panel = create(width, height);
    }
    panel->progress_txt->setText(message);
    form.addChild(panel);
}

// The caller's pointer stays set, so the next showOver uses the same panel again. A panel that was
// never made, or is already off, is ignored; one with a parent is expected to stand on this form.
void ProgressScreen::takeOff(platform::display::DisplayObjectContainer& form,
                             const std::shared_ptr<ProgressScreen>& panel) {
    if (panel && panel->parent()) {
        form.removeChild(panel);
    }
}

} // namespace forms::loginForm
