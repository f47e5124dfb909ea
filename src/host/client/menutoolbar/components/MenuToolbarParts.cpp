/*
 * Draws the toolbar's parts in code: the band, menu buttons, sub-menus, status fields, the sound
 * button and chips. Each create method returns a finished clip with its children in drawing order,
 * and reskinning relies on the background being the first child. Buttons and the sound picture
 * handle their own pointer looks through subscriptions they own. What a click means is left to a
 * callback or to the toolbar that holds the part.
 */
#include "host/client/menutoolbar/components/MenuToolbarParts.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "host/client/menutoolbar/components/MenuToolbarModels.h"
#include "platform/input/MouseEvent.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <utility>

namespace client::menutoolbar::components {

using platform::display::Sprite;
using platform::display::TextField;
using platform::input::MouseEvent;

namespace {

const std::string BACKGROUND_KEY = "MenuToolbar.Background";
const std::string STATUS_FIELD_BACKGROUND_KEY = "MenuToolbar.StatusFieldBackground";

std::shared_ptr<Sprite> rect(double width, double height, std::uint32_t color, double alpha = 1) {
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().beginFill(color, alpha);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return sprite;
}

// The format is set as the default before any text is given, since it applies to text set
// afterwards. Text is not selectable, so dragging across a label marks nothing.
std::shared_ptr<TextField> label(double x, double y, double width, double height, double size,
                                 std::uint32_t color, const std::string& align) {
    auto field = std::make_shared<TextField>();
    field->setX(x);
    field->setY(y);
    field->setWidth(width);
    field->setHeight(height);
    platform::display::TextFormat format;
    format.size = size;
    format.color = color;
    format.align = align;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    return field;
}

void replaceBackground(platform::display::MovieClip& clip,
                       const client::interfaces::skin::IFrameworkSkinPtr& skin, const std::string& key) {
    // Child 0 is the background because the band and the status field add it first; adding
    // anything below it would get that replaced instead. Without a skin the drawn look stays.
    if (!skin || clip.numChildren() == 0) {
        return;
    }
    client::interfaces::skin::ReskinUtil::replaceChildsSkin(clip.getChildAt(0), skin->getGraphics(key));
}

} // namespace

std::string plainDecimal(double value) {
    std::ostringstream text;
    // The stream's usual 6 digits would turn 1234567.5 into "1.23457e+06"; with 15 it stays
    // "1234567.5". 15 digits also hide binary rounding, so 0.1 + 0.2 gives "0.3". From 1e15
    // upwards the text has an exponent.
    text.precision(15);
    text << value;
    return text.str();
}

std::shared_ptr<ToolbarMC> ToolbarMC::create(double width) {
    auto band = std::make_shared<ToolbarMC>();
    // The background comes first for reskin, then the 1 high edge on top of it. Menu buttons of
    // height 24 at y 1 fill the rest of the 25.
    band->addChild(rect(width, 25, 0x1b1f2a));
    auto edge = rect(width, 1, 0x6c7890);
    band->addChild(edge);
    return band;
}

void ToolbarMC::reskin(const client::interfaces::skin::IFrameworkSkinPtr& skin) {
    replaceBackground(*this, skin, BACKGROUND_KEY);
}

std::shared_ptr<ButtonMC> ButtonMC::create(const std::string& name, const std::string& text, double width,
                                           double height) {
    auto button = std::make_shared<ButtonMC>();
    // Name is the key for finding the button's model in the configuration; setName gives the clip
    // the same name on the display list.
    button->Name = name;
    button->setName(name);
    button->up_back = rect(width, height, 0x2b3244);
    button->over_back = rect(width, height, 0x3d4a66);
    button->down_back = rect(width, height, 0x151a24);
    // Fully transparent and added last, so it lies over the label and the backgrounds and takes
    // the pointer across the whole button.
    button->listener_mc = rect(width, height, 0x000000, 0);
    button->text_txt = label(0, 0, width, height, 12, 0xffffff, "center");
    button->text_txt->setText(text);
    for (const auto& part : {button->up_back, button->over_back, button->down_back}) {
        button->addChild(part);
    }
    button->addChild(button->text_txt);
    button->addChild(button->listener_mc);
    button->show(button->up_back, 0);
    // The button owns _pointer and with it these handlers, so a shared pointer in them would keep
    // the button alive for good.
    std::weak_ptr<ButtonMC> weak = button;
    // Wraps a plain function into a handler that runs only while the button still exists. The
    // steps get the button as an argument, as a function pointer cannot capture it.
    auto on = [weak](void (*step)(ButtonMC&)) {
        return [weak, step](const platform::events::EventPtr&) {
            if (auto self = weak.lock()) {
                step(*self);
            }
        };
    };
    button->_pointer.add(*button, MouseEvent::MOUSE_DOWN,
                         on([](ButtonMC& self) { self.show(self.down_back, 1); }));
    // The release shows the over look and not the up look, because the pointer is still on the
    // button.
    button->_pointer.add(*button, MouseEvent::MOUSE_UP,
                         on([](ButtonMC& self) { self.show(self.over_back, 0); }));
    button->_pointer.add(*button, MouseEvent::ROLL_OVER, on([](ButtonMC& self) { self.pointerOver(true); }));
    button->_pointer.add(*button, MouseEvent::ROLL_OUT, on([](ButtonMC& self) { self.pointerOver(false); }));
    return button;
}

void ButtonMC::show(const std::shared_ptr<Sprite>& back, double labelY) {
    text_txt->setY(labelY);
    for (const auto& part : {up_back, over_back, down_back}) {
        // Exactly one background is visible at a time. The comparison is by pointer, so back must
        // be one of the three or the button loses its background.
        part->setVisible(part == back);
    }
}

void ButtonMC::pointerOver(bool over) {
    show(over ? over_back : up_back, over ? 1 : 0);
    setButtonMode(over);
    setUseHandCursor(over);
    listener_mc->setButtonMode(over);
    listener_mc->setUseHandCursor(over);
    // While the pointer is over the button, the label takes no mouse input that could disturb the
    // hand cursor.
    text_txt->setMouseEnabled(!over);
}

std::shared_ptr<MenuClip> MenuClip::create(double width) {
    auto menu = std::make_shared<MenuClip>();
    menu->_width = width;
    menu->addChild(rect(width, 1, 0x6c7890));
    return menu;
}

void MenuClip::addButtons(const std::vector<platform::ObjectPtr>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto entry = std::dynamic_pointer_cast<CommonMenuButtonModel>(entries[i]);
        if (!entry) {
            continue;
        }
        auto button = ButtonMC::create(entry->Name, entry->Value, _width, 20);
        // Entries grow upwards: the first is at 0, the second at -20, the third at -40. An entry
        // of another type is skipped but keeps its place.
        button->setY(-20.0 * static_cast<double>(i));
        addChild(button);
        std::weak_ptr<ButtonMC> weakButton = button;
        _clicks.add(*button, MouseEvent::CLICK, [this, weakButton](const platform::events::EventPtr&) {
            auto clicked = weakButton.lock();
            // _callback is read at the time of the click, so it may be set after the buttons are
            // added, as menuClicked does. Without one the click has no effect.
            if (clicked && _callback) {
                _callback(clicked);
            }
        });
    }
}

std::shared_ptr<StatusField> StatusField::create(const std::string& name, const std::string& amount) {
    auto field = std::make_shared<StatusField>();
    // The background covers 1 to 119, which leaves a margin of 1 on both sides within the
    // toolbar's field pitch of 120. It must be added first, since reskin replaces child 0.
    field->background = rect(118, 21, 0x0d1017);
    field->background->setX(1);
    field->background->setY(1);
    field->name_txt = label(2, 3, 40, 18, 11, 0x9fb0cc, "left");
    // The amount is right-aligned and ends at 102, exactly where the currency begins, so the
    // symbol follows the last digit at any length.
    field->amount_txt = label(40, 3, 62, 18, 12, 0xffd866, "right");
    field->currency_txt = label(102, 3, 16, 18, 12, 0xffd866, "left");
    field->addChild(field->background);
    field->addChild(field->name_txt);
    field->addChild(field->amount_txt);
    field->addChild(field->currency_txt);
    field->setName(name);
    field->setAmount(amount);
    return field;
}

void StatusField::reskin(const client::interfaces::skin::IFrameworkSkinPtr& skin) {
    replaceBackground(*this, skin, STATUS_FIELD_BACKGROUND_KEY);
}

std::shared_ptr<SoundButtonMC> SoundButtonMC::create() {
    auto button = std::make_shared<SoundButtonMC>();
    const std::array<std::pair<const char*, std::uint32_t>, 4> pictures = {
        {{"soundN", 0x7fd67f}, {"noSoundN", 0xd67f7f}, {"soundO", 0xa8f0a8}, {"noSoundO", 0xf0a8a8}}};
    // All four pictures have the same outline, a 6 by 10 box with a cone widening to 18, and
    // differ in name and colour. They lie on top of one another and showPicture leaves one
    // visible.
    for (const auto& [name, color] : pictures) {
        auto picture = std::make_shared<Sprite>();
        picture->setName(name);
        picture->graphics().beginFill(color);
        picture->graphics().drawRect(0, 4, 6, 10);
        picture->graphics().moveTo(6, 4);
        picture->graphics().lineTo(14, 0);
        picture->graphics().lineTo(14, 18);
        picture->graphics().lineTo(6, 14);
        picture->graphics().endFill();
        button->addChild(picture);
    }
    // Makes the button itself the target of pointer events, whichever picture is visible.
    button->setMouseChildren(false);
    button->setButtonMode(true);
    button->showPicture("noSoundN");
    // A plain pointer is enough because the handlers are held by this button's own _pointer and
    // listen on the button itself.
    auto* self = button.get();
    button->_pointer.add(*button, MouseEvent::MOUSE_UP, [self](const platform::events::EventPtr&) {
        self->_sound = !self->_sound;
        // Shows the plain picture of the new state although the pointer is still there; the over
        // picture returns with the next roll over.
        self->showPicture(self->_sound ? "soundN" : "noSoundN");
    });
    button->_pointer.add(*button, MouseEvent::ROLL_OVER, [self](const platform::events::EventPtr&) {
        self->showPicture(self->_sound ? "soundO" : "noSoundO");
    });
    button->_pointer.add(*button, MouseEvent::ROLL_OUT, [self](const platform::events::EventPtr&) {
        self->showPicture(self->_sound ? "soundN" : "noSoundN");
    });
    return button;
}

void SoundButtonMC::showPicture(const std::string& name) {
    for (const auto& child : children()) {
        // A name that matches no picture hides them all, and shown then returns an empty string.
        child->setVisible(child->name() == name);
    }
}

std::string SoundButtonMC::shown() const {
    for (const auto& child : children()) {
        if (child->visible()) {
            return child->name();
        }
    }
    return "";
}

std::shared_ptr<SoundButton> SoundButton::create() {
    auto button = std::make_shared<SoundButton>();
    button->_picture = SoundButtonMC::create();
    button->addChild(button->_picture);
    return button;
}

void SoundButton::stopContent() {
    // Calling this a second time does nothing, as the picture is already gone.
    if (_picture) {
        removeChild(_picture);
        _picture.reset();
    }
}

std::shared_ptr<ChipClip> ChipClip::create(const std::string& color) {
    static const std::array<std::pair<const char*, std::uint32_t>, 5> colors = {{{"BlueChip", 0x2a6fdb},
                                                                                 {"GreenChip", 0x2e9e4a},
                                                                                 {"RedChip", 0xd22b2b},
                                                                                 {"VioletChip", 0x8a3fd1},
                                                                                 {"YellowChip", 0xe8c12a}}};
    for (const auto& [name, fill] : colors) {
        // The whole name must match, case included: "BlueChip" gives a chip, "Blue" runs through
        // the list and ends in null, which callers must check.
        if (color != name) {
            continue;
        }
        auto chip = std::make_shared<ChipClip>();
        chip->_color = color;
        chip->graphics().beginFill(0xffffff);
        // Centred at 18 with radius 18, the chip fills 0 to 36 both ways, the toolbar's normal
        // chip size. The inner circle of radius 15 leaves a white rim of 3.
        chip->graphics().drawCircle(18, 18, 18);
        chip->graphics().endFill();
        chip->graphics().beginFill(fill);
        chip->graphics().drawCircle(18, 18, 15);
        chip->graphics().endFill();
        chip->text_txt = label(0, 10, 36, 16, 11, 0xffffff, "center");
        // Keeps the value text from taking the mouse, so a click on the number goes to the chip.
        chip->text_txt->setMouseEnabled(false);
        chip->addChild(chip->text_txt);
        chip->setButtonMode(true);
        chip->setUseHandCursor(true);
        return chip;
    }
    return nullptr;
}

} // namespace client::menutoolbar::components
