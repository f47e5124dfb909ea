#pragma once

#include "host/forms/loginForm/FormParts.h"
#include "host/forms/registerForm/DropDownList.h"
#include "platform/Object.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace forms::registerForm {

class RegistrationModel : public platform::Object {
public:
    std::string FirstName, LastName, UserName, Password, Email, description, culture, dateOfBirth, gender,
        country, nickName;
    std::string className() const override { return "RegistrationModel"; }
};

class RegistrationEvent : public platform::events::Event {
public:
    static inline const std::string ONREGISTER = "OnRegister";
    static inline const std::string ONCANCEL = "OnCancel";
    explicit RegistrationEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}
    std::shared_ptr<RegistrationModel> RegModel;
    std::string className() const override { return "RegistrationEvent"; }
};

// The desktop registration form: the person's data, five lists and the gender, with checks of
// the user name, the password and its repetition and the e-mail address. Raises "OnRegister"
// with the model, or "OnCancel", on itself.
class RegisterForm : public platform::display::MovieClip {
public:
    static constexpr double WIDTH = 420;
    static constexpr double HEIGHT = 470;

    static std::shared_ptr<RegisterForm> create();
    RegisterForm* getRegisterForm() { return this; }
    void addRegistrationEvent(const platform::events::Listener& listener);
    void removeRegistrationEvent();
    // What became of the registration, over the form.
    void showProgressMessage(const std::string& message);
    std::shared_ptr<forms::loginForm::ProgressScreen> progress() const { return _progress; }

    // A whole address of the allowed characters with a final part of two to four letters.
    static bool isValidEmail(const std::string& address);
    // Picks the test person; a number in [0, 1).
    static inline std::function<double()> random;

    std::shared_ptr<platform::display::TextField> firstName_txt, lastName_txt, userName_txt, password_txt,
        password2_txt, email_txt, nickName_txt, description_txt;
    std::shared_ptr<platform::display::Sprite> register_btn, cancel_btn, auto_btn, female_btn, male_btn;
    std::shared_ptr<platform::display::Sprite> female_check, male_check;
    std::shared_ptr<platform::display::TextField> unameChecker_txt, noPassChecker_txt, passChecker_txt,
        emailChecker_txt;
    std::shared_ptr<DropDownList> culture_cb, country_cb, year_cb, month_cb, day_cb;

    std::string className() const override { return "RegisterForm"; }

private:
    void build();
    void registerPressed();
    void autoFill();
    void chooseGender(bool female);

    platform::events::Subscriptions _buttons;
    platform::events::Subscriptions _listeners;
    std::shared_ptr<forms::loginForm::ProgressScreen> _progress;
};

} // namespace forms::registerForm
