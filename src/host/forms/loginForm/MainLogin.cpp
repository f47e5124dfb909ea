/*
 * Builds the desktop login form and turns its two buttons into login events. create() draws the
 * parts, hides the warnings behind the scenes of a normal start and subscribes the clicks; from
 * then on LOGIN runs loginPressed() and CANCEL runs cancelPressed(), which dispatch on the form
 * itself. Listeners reach those events through addLoginEventListener(). The progress panel is kept
 * in one member, so showing and removing it work on the same object.
 */
#include "host/forms/loginForm/MainLogin.h"

#include "platform/input/MouseEvent.h"

namespace forms::loginForm {

using platform::input::MouseEvent;

std::shared_ptr<MainLogin> MainLogin::create() {
    auto form = std::make_shared<MainLogin>();
    form->addChild(FormParts::panel(WIDTH, HEIGHT));
    form->usernameLabel_txt = FormParts::text("usernameLabel_txt", "User name:", 16, 20, 100);
    form->passwordLabel_txt = FormParts::text("passwordLabel_txt", "Password:", 16, 56, 100);
    form->userName_txt = FormParts::input("userName_txt", 120, 20, 220);
    form->password_txt = FormParts::input("password_txt", 120, 56, 220);
    form->password_txt->setDisplayAsPassword(true);
    form->inputBorders_mc = std::make_shared<platform::display::Sprite>();
    form->inputBorders_mc->setName("inputBorders_mc");
    form->inputBorders_mc->graphics().lineStyle(1, 0x9fb0cc);
    // Each border starts one pixel left of and above its input at (120, 20) or (120, 56), and its
    // width of 222 is the input's 220 plus one pixel on either side.
    form->inputBorders_mc->graphics().drawRect(119, 19, 222, 22);
    form->inputBorders_mc->graphics().drawRect(119, 55, 222, 22);
    // Both warnings take the same place under the inputs, so at most one may be visible at a time;
    // loginPressed() keeps to this.
    form->unameChecker_txt =
        FormParts::warning("unameChecker_txt", "Please enter your user name!", 120, 80, 230);
    form->passChecker_txt =
        FormParts::warning("passChecker_txt", "Please enter your password!", 120, 80, 230);
    form->login_btn = FormParts::button("login_btn", "LOGIN", 150, 116);
    form->cancel_btn = FormParts::button("cancel_btn", "CANCEL", 254, 116);
    for (const auto& part : form->controls()) {
        part->setFocusRect(false);
        form->addChild(part);
    }
    form->addChild(form->unameChecker_txt);
    form->addChild(form->passChecker_txt);
    // The handlers capture a plain pointer and so do not own the form they call back into.
    auto* self = form.get();
    form->_buttons.add(*form->login_btn, MouseEvent::CLICK,
                       [self](const platform::events::EventPtr&) { self->loginPressed(); });
    form->_buttons.add(*form->cancel_btn, MouseEvent::CLICK,
                       [self](const platform::events::EventPtr&) { self->cancelPressed(); });
    return form;
}

// The order is the one in which create() adds the parts, with the borders before the inputs. The
// warnings are left out on purpose of removeProgressMessage(), which would otherwise make them
// visible along with the rest.
std::vector<platform::display::DisplayObjectPtr> MainLogin::controls() const {
    return {usernameLabel_txt, passwordLabel_txt, inputBorders_mc, userName_txt,
            password_txt,      login_btn,         cancel_btn};
}

// Old warnings are hidden first, so a corrected input does not keep its message. The user name is
// tested before the password: with both empty, just the user name warning appears and no event is
// raised. The texts are not trimmed, so a single space counts as filled in.
void MainLogin::loginPressed() {
    unameChecker_txt->setVisible(false);
    passChecker_txt->setVisible(false);
    auto model = std::make_shared<LoginModel>();
    model->UserName = userName_txt->text();
    model->Password = password_txt->text();
    if (model->UserName.empty()) {
        unameChecker_txt->setVisible(true);
        return;
    }
    if (model->Password.empty()) {
        passChecker_txt->setVisible(true);
        return;
    }
    auto event = std::make_shared<LoginEvent>(LoginEvent::ONLOGIN);
    event->LoginM = model;
    dispatchEvent(event);
}

void MainLogin::cancelPressed() {
    unameChecker_txt->setVisible(false);
    passChecker_txt->setVisible(false);
    dispatchEvent(std::make_shared<LoginEvent>(LoginEvent::ONLOGIN_CANCEL));
}

void MainLogin::showProgressMessage(const std::string& message) {
    ProgressScreen::showOver(*this, _progress, WIDTH, HEIGHT, message);
}

void MainLogin::removeProgressMessage() {
    ProgressScreen::takeOff(*this, _progress);
    for (const auto& part : controls()) {
        part->setVisible(true);
    }
}

void MainLogin::clearPassword() {
    password_txt->setText("");
}

// The one listener receives both event types and has to tell them apart by the type; LoginM is set
// in the login event alone.
void MainLogin::addLoginEventListener(const platform::events::Listener& listener) {
    // One registration only: the host registers again at every show.
    _listeners.clear();
    _listeners.add(*this, LoginEvent::ONLOGIN, listener);
    _listeners.add(*this, LoginEvent::ONLOGIN_CANCEL, listener);
}

void MainLogin::removeLoginEventListener() {
    _listeners.clear();
}

} // namespace forms::loginForm
