#pragma once

#include "host/forms/loginForm/FormParts.h"
#include "platform/Object.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace forms::deposit {

class DepositModel : public platform::Object {
public:
    // In whole currency units.
    double Amount = 0;
    std::string className() const override { return "DepositModel"; }
};

class DepositEvent : public platform::events::Event {
public:
    static inline const std::string ONDEPOSIT = "OnDeposit";
    static inline const std::string ONCANCEL = "OnCancel";
    explicit DepositEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}
    // Set for "OnDeposit" only.
    std::shared_ptr<DepositModel> DepositM;
    std::string className() const override { return "DepositEvent"; }
};

// The desktop deposit form: an amount of digits, DEPOSIT and CANCEL. Without a login it shows
// only CANCEL and the request to register or log in first.
class DepositForm : public platform::display::MovieClip {
public:
    static inline const std::string ONDEPOSIT = DepositEvent::ONDEPOSIT;
    static inline const std::string ONCANCEL = DepositEvent::ONCANCEL;
    static inline const std::string LOGIN_FIRST = "Please Register/Login First!";
    static constexpr double WIDTH = 320;
    static constexpr double HEIGHT = 140;

    static std::shared_ptr<DepositForm> create();

    void showProgressMessage(const std::string& message);
    void removeProgressMessage();
    // The logged-in look: the amount entry and the deposit button.
    void showComponents();
    // The look without a login: no deposit button, the amount field asks for a login.
    void hideComponents();
    void addDepositListener(const platform::events::Listener& listener);
    void removeDepositListener();

    // The amount a text stands for: none for an empty text or one that is no number, 0 for blanks.
    static std::optional<double> amountOf(const std::string& text);

    std::shared_ptr<platform::display::TextField> amount_txt;
    std::shared_ptr<platform::display::Sprite> deposit_btn;
    std::shared_ptr<platform::display::Sprite> cancel_btn;
    std::shared_ptr<platform::display::TextField> amountChecker_txt;
    std::shared_ptr<forms::loginForm::ProgressScreen> progress() const { return _progress; }

    std::string className() const override { return "DepositForm"; }

private:
    void depositPressed();
    void cancelPressed();

    std::shared_ptr<forms::loginForm::ProgressScreen> _progress;
    platform::events::Subscriptions _buttons;
    platform::events::Subscriptions _listeners;
};

} // namespace forms::deposit
