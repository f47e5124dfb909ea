/*
 * Draws and lays out a toolbar strip with a bar, three buttons and the user's name.
 * UserToolbar::create makes the text fields and the container once and then runs configureToolbar,
 * which makes a new bar and new buttons. reconfigureToolbar takes the old parts off and runs the
 * same layout again from _model, which therefore has to hold what must survive a change of width.
 * The static SKIN is read while parts are being built, so it affects only what is laid out after
 * it is set.
 */
#include "host/client/userToolbar/UserToolbar.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"

#include <cmath>

namespace client::userToolbar {

using platform::display::Sprite;
using platform::display::TextField;
using platform::input::MouseEvent;

namespace {

constexpr double BAR_HEIGHT = 25;
constexpr double BUTTON_HEIGHT = 28;
constexpr std::uint32_t GREY = 0xb0b0b0;

std::shared_ptr<Sprite> rect(double width, double height, std::uint32_t color) {
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().beginFill(color);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return sprite;
}

std::shared_ptr<TextField> text(double x, double width, std::uint32_t color, const std::string& align) {
    auto field = std::make_shared<TextField>();
    field->setX(x);
    field->setY(1);
    field->setWidth(width);
    field->setHeight(BAR_HEIGHT);
    platform::display::TextFormat format;
    format.size = 14;
    format.color = color;
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setMultiline(false);
    field->setSelectable(false);
    return field;
}

} // namespace

// The bar is a 1 by 1 rectangle stretched to the wanted size. That rectangle is child 0, the one a
// skin's background replaces; without a SKIN the plain colour stays.
std::shared_ptr<ToolbarMC> ToolbarMC::create(double width) {
    auto bar = std::make_shared<ToolbarMC>();
    bar->addChild(rect(1, 1, 0x20242e));
    bar->setWidth(width);
    bar->setHeight(BAR_HEIGHT);
    if (UserToolbar::SKIN) {
        client::interfaces::skin::ReskinUtil::replaceChildsSkin(
            bar->getChildAt(0), UserToolbar::SKIN->getGraphics(UserToolbarReskinEnum::BACKGROUND));
    }
    return bar;
}

// The background must be added first, because reskin replaces child 0; the label goes above it as
// child 1.
std::shared_ptr<UTButton> UTButton::create() {
    auto button = std::make_shared<UTButton>();
    button->addChild(rect(80, BUTTON_HEIGHT, 0x3a4560));
    button->text_txt = std::make_shared<TextField>();
    button->text_txt->setName("text_txt");
    // The buttons overlap by up to 17 units from the left: the label keeps to the part that shows.
    button->text_txt->setX(17);
    // 17 + 63 = 80, so the label ends at the right edge of the 80 wide background.
    button->text_txt->setWidth(63);
    button->text_txt->setHeight(BUTTON_HEIGHT);
    button->text_txt->setY(4);
    platform::display::TextFormat format;
    format.size = 11;
    format.color = 0xffffff;
    format.align = "center";
    format.bold = true;
    button->text_txt->setDefaultTextFormat(format);
    button->text_txt->setSelectable(false);
    button->addChild(button->text_txt);
    // The handlers live in the button's own listeners. Capturing a shared pointer here would make
    // the button keep itself alive, so they hold a plain one.
    auto* self = button.get();
    button->_pointer.add(*button, MouseEvent::ROLL_OVER,
                         [self](const platform::events::EventPtr&) { self->setAlpha(0.7); });
    button->_pointer.add(*button, MouseEvent::ROLL_OUT,
                         [self](const platform::events::EventPtr&) { self->setAlpha(1); });
    return button;
}

// A null graphic keeps the background the button already has.
void UTButton::reskin(const platform::display::DisplayObjectPtr& graphic) {
    if (graphic && numChildren() > 0) {
        client::interfaces::skin::ReskinUtil::replaceChildsSkin(getChildAt(0), graphic);
    }
}

// Replaces the earlier bar, so the container holds one at a time. The new bar goes in at index 0
// to lie beneath the buttons and texts. It is 10 wider than asked, which is where the LOGIN button
// ends.
std::shared_ptr<ToolbarMC> ToolbarContainer::createToolbar(int width) {
    if (_toolbar) {
        removeChild(_toolbar);
    }
    _toolbar = ToolbarMC::create(width + 10);
    addChildAt(_toolbar, 0);
    return _toolbar;
}

std::shared_ptr<UserToolbar> UserToolbar::create(int width) {
    auto toolbar = std::make_shared<UserToolbar>();
    toolbar->_label = text(0, 60, 0xffffff, "center");
    toolbar->_userName = text(0, 150, GREY, "left");
    toolbar->_container = std::make_shared<ToolbarContainer>();
    toolbar->addChild(toolbar->_container);
    // The model is filled before the first layout and kept, since reconfigureToolbar changes only
    // its width.
    toolbar->_model.ToolbarWidth = width;
    toolbar->_model.ButtonWidth = 80;
    toolbar->configureToolbar(toolbar->_model);
    return toolbar;
}

// Ignores the width and returns this same toolbar; the caller does not own the pointer.
UserToolbar* UserToolbar::getUserToolbar(int) {
    return this;
}

// Takes the widths from the argument but the user's name from _model. It adds new buttons without
// removing earlier ones, so they must be off the container first, as reconfigureToolbar sees to.
void UserToolbar::configureToolbar(const UserToolbarConfigurationModel& model) {
    const double w = std::trunc(model.ToolbarWidth);
    const double b = model.ButtonWidth;
    _container->createToolbar(static_cast<int>(w));
    _login = _container->getButton();
    _register = _container->getButton();
    _deposit = _container->getButton();
    // With w = 800 and b = 80, LOGIN starts at 730, REGISTER at 667 and DEPOSIT at 600. LOGIN thus
    // ends at 810, the width of the bar. REGISTER covers the first 17 units of LOGIN and DEPOSIT
    // the first 13 of REGISTER, because children added later lie on top. Changing the order of
    // this list changes which edges show.
    const std::vector<std::pair<std::shared_ptr<UTButton>, std::pair<const char*, double>>> layout = {
        {_login, {"LOGIN", w - b + 10}},
        {_register, {"REGISTER", w - 2 * b + 27}},
        {_deposit, {"DEPOSIT", w - 3 * b + 40}}};
    for (const auto& [button, place] : layout) {
        button->text_txt->setText(place.first);
        button->setWidth(b);
        button->setHeight(BUTTON_HEIGHT);
        button->setX(place.second);
        button->setY(0);
        button->setButtonMode(true);
        button->setUseHandCursor(true);
        // The label takes no pointer events of its own, so a click on the text counts as a click
        // on the button.
        button->setMouseChildren(false);
        _container->addChild(button);
    }
    _label->setText("User: ");
    _container->addChild(_label);
    _userName->setText(_model.User);
    // The label field is 60 wide, so the name starts at 50 and the two fields overlap by 10.
    _userName->setX(_label->width() - 10);
    if (SKIN) {
        for (const auto& button : {_deposit, _register, _login}) {
            button->reskin(SKIN->getGraphics(UserToolbarReskinEnum::BUTTON_BACKGROUND));
        }
    }
    _container->addChild(_userName);
}

// Removes the parts that sit in the container and lays them out anew; createToolbar replaces the
// bar itself. The new login button starts with the text LOGIN, so a caller that had set another
// text sets it again.
void UserToolbar::reconfigureToolbar(int width) {
    _model.ToolbarWidth = width;
    for (const platform::display::DisplayObjectPtr& part :
         {platform::display::DisplayObjectPtr(_login), platform::display::DisplayObjectPtr(_register),
          platform::display::DisplayObjectPtr(_deposit), platform::display::DisplayObjectPtr(_label),
          platform::display::DisplayObjectPtr(_userName)}) {
        if (part && part->parent()) {
            _container->removeChild(part);
        }
    }
    configureToolbar(_model);
}

// Written to the field for now and to the model for the next layout, which fills the field from
// _model.User.
void UserToolbar::setUserName(const std::string& name) {
    _userName->setText(name);
    _model.User = name;
}

void UserToolbar::setLoginButtonText(const std::string& text) {
    if (_login) {
        _login->text_txt->setText(text);
    }
}

std::string UserToolbar::getLoginButtonText() const {
    return _login ? _login->text_txt->text() : "";
}

// The listener sits on the current button, and the returned id is of use only with that button. It
// must be removed before a new layout replaces the button.
platform::events::ListenerId UserToolbar::addLoginEventListener(platform::events::Listener listener) {
    return _login->addEventListener(MouseEvent::CLICK, std::move(listener));
}
platform::events::ListenerId UserToolbar::addRegisterEventListener(platform::events::Listener listener) {
    return _register->addEventListener(MouseEvent::CLICK, std::move(listener));
}
platform::events::ListenerId UserToolbar::addDepositEventListener(platform::events::Listener listener) {
    return _deposit->addEventListener(MouseEvent::CLICK, std::move(listener));
}
void UserToolbar::removeLoginEventListener(platform::events::ListenerId id) {
    _login->removeEventListener(id);
}
void UserToolbar::removeRegisterEventListener(platform::events::ListenerId id) {
    _register->removeEventListener(id);
}
void UserToolbar::removeDepositEventListener(platform::events::ListenerId id) {
    _deposit->removeEventListener(id);
}

} // namespace client::userToolbar
