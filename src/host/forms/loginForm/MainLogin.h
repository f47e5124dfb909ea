/*
 * Declares the desktop login form together with the events and the model that carry its result. A
 * press of LOGIN packs the typed texts into a LoginModel, hangs it on a LoginEvent and dispatches
 * that on the form, while a cancel travels as the same event class without a model. LogoutEvent
 * stands beside them with a fixed type and no data.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "host/forms/loginForm/FormParts.h"
#include "platform/Object.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace forms::loginForm {

class LoginModel : public platform::Object {
public:
    std::string UserName;
    std::string Password;
    // Stays false in the model that MainLogin::loginPressed() builds, which fills in the two texts
    // and nothing else.
    bool SwitchDealer = false;
    std::string className() const override { return "LoginModel"; }
};

class LoginEvent : public client::event::BaseEvent {
public:
    // Listeners are registered under this text, so it has to match the type given to the
    // constructor.
    static inline const std::string ONLOGIN = "OnLogin";
    static inline const std::string ONLOGIN_CANCEL = "OnLoginCancel";
    explicit LoginEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : BaseEvent(type, bubbles, cancelable) {}
    // Set for "OnLogin" only.
    std::shared_ptr<LoginModel> LoginM;
    std::string className() const override { return "LoginEvent"; }
};

class LogoutEvent : public client::event::BaseEvent {
public:
    static inline const std::string ONLOGOUT = "OnLogout";
    // Takes no type, unlike LoginEvent, since this class has a single one.
    explicit LogoutEvent(bool bubbles = false, bool cancelable = false)
        : BaseEvent(ONLOGOUT, bubbles, cancelable) {}
    std::string className() const override { return "LogoutEvent"; }
};

// The desktop login form: user name and password, LOGIN and CANCEL. It raises "OnLogin" with
// the typed model, or "OnLoginCancel", on itself; an empty input shows its warning instead.
class MainLogin : public platform::display::MovieClip {
public:
    // The panel, the progress screen and width() share this size, so they change together.
    static constexpr double WIDTH = 368;
    static constexpr double HEIGHT = 163;

    static std::shared_ptr<MainLogin> create();

    void showProgressMessage(const std::string& message);
    void removeProgressMessage();
    void clearPassword();
    void addLoginEventListener(const platform::events::Listener& listener);
    void removeLoginEventListener();

    // Always the drawn size, whatever the form holds; the scale still applies to the drawing.
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    std::shared_ptr<platform::display::TextField> userName_txt;
    std::shared_ptr<platform::display::TextField> password_txt;
    std::shared_ptr<platform::display::TextField> usernameLabel_txt;
    std::shared_ptr<platform::display::TextField> passwordLabel_txt;
    std::shared_ptr<platform::display::Sprite> inputBorders_mc;
    std::shared_ptr<platform::display::Sprite> login_btn;
    std::shared_ptr<platform::display::Sprite> cancel_btn;
    std::shared_ptr<platform::display::TextField> unameChecker_txt;
    std::shared_ptr<platform::display::TextField> passChecker_txt;
    // Null until the first showProgressMessage(), as the panel is made when it is first needed.
    std::shared_ptr<ProgressScreen> progress() const { return _progress; }

    std::string className() const override { return "MainLogin"; }

private:
    void loginPressed();
    void cancelPressed();
    // The parts that removeProgressMessage() makes visible again; the two warnings are not among
    // them.
    std::vector<platform::display::DisplayObjectPtr> controls() const;

    std::shared_ptr<ProgressScreen> _progress;
    platform::events::Subscriptions _buttons;
    // Kept apart from _buttons: clearing the outside listeners leaves LOGIN and CANCEL working.
    platform::events::Subscriptions _listeners;
};

} // namespace forms::loginForm
