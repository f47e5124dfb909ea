#pragma once

#include "host/content/init/ToolbarHost.h"
#include "host/forms/deposit/DepositForm.h"
#include "host/forms/loginForm/MainLogin.h"
#include "host/forms/registerForm/RegisterForm.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/TimerQueue.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace content::init {

// The game start's side of the desktop login and deposit forms: shows them on the game layer,
// turns their events into the init session's requests and brings the answers back onto the
// forms and the user toolbar.
class FormsHost {
public:
    static inline const std::string PLEASE_WAIT = "please wait";
    static inline const std::string LOGIN_COMPLETED = "Login completed!";
    static inline const std::string DEPOSIT_COMPLETED = "Deposit completed";
    static inline const std::string DEPOSIT_FAILED = "Deposit failed: ";
    static inline const std::string DEPOSIT_NEEDS_LOGIN = "Please Register/Login First!";
    // The server answers no registration: the form says whether it went out.
    static inline const std::string REGISTRATION_SENT = "Registration sent";
    static inline const std::string REGISTRATION_NOT_SENT = "Registration failed: no connection";
    static constexpr double CLOSE_DELAY_MS = 2000;

    struct Hooks {
        std::function<std::shared_ptr<platform::display::DisplayObjectContainer>()> gameLayer;
        std::function<void(const std::string& userName, const std::string& password, bool switchDealer)>
            loginUser;
        std::function<void()> logoutUser;
        // False when the deposit was dropped for want of a login id.
        std::function<bool(double amount)> addDeposit;
        // False when no connection could take the registration.
        std::function<bool(const forms::registerForm::RegistrationModel&)> registerUser;
        std::function<void()> launchLobby;
        std::function<void(const std::string& userName, const std::string& loginId)> savePermanentLogin;
    };

    FormsHost(Hooks hooks, ToolbarHost& toolbars);
    // The forms stay on the game layer, which outlives the host, but no longer reach it.
    ~FormsHost();
    FormsHost(const FormsHost&) = delete;
    FormsHost& operator=(const FormsHost&) = delete;

    // The user toolbar's login button: LOGIN opens the form, LOGOUT logs out, anything else nothing.
    void loginButtonClick();
    void showLoginForm();
    void showDepositForm();
    // A new form at each show; an earlier one stays until its own buttons close it: cancel at
    // once, register after showing for 2000 ms whether the registration went out.
    void showRegistrationForm();
    void register_(const platform::events::EventPtr& event);
    void handleLoginEvent(const platform::events::EventPtr& event);
    void logout();
    void deposit(const platform::events::EventPtr& event);
    void loginUserCompleted(const client::interfaces::user::event::LoginUserCompletedEvent& event);
    void cashInResponseReceived(const client::interfaces::money::event::CashInResponseReceivedEvent& event);
    // Takes the deposit form, else the login form, else the registration form off the game layer.
    void transportDisconnected();
    // The game is being made: the login form loses its progress message and leaves the game layer.
    void gameLoading();
    // Called when the user toolbar shows a known login.
    void setUserLogged(bool logged) { _userLogged = logged; }
    bool userLogged() const { return _userLogged; }

    std::shared_ptr<forms::loginForm::MainLogin> loginForm() const { return _loginForm; }
    std::shared_ptr<forms::deposit::DepositForm> depositForm() const { return _depositForm; }
    std::shared_ptr<forms::registerForm::RegisterForm> registrationForm() const { return _registrationForm; }

private:
    void show(const std::shared_ptr<platform::display::DisplayObject>& form, double width, double height);
    static bool onLayer(const std::shared_ptr<platform::display::DisplayObject>& form);
    static void takeOff(const std::shared_ptr<platform::display::DisplayObject>& form);
    void later(std::function<void()> step);

    Hooks _hooks;
    ToolbarHost& _toolbars;
    std::shared_ptr<forms::loginForm::MainLogin> _loginForm;
    std::shared_ptr<forms::deposit::DepositForm> _depositForm;
    std::shared_ptr<forms::registerForm::RegisterForm> _registrationForm;
    // Every registration form shown, which may outlive this host on the game layer.
    std::vector<std::weak_ptr<forms::registerForm::RegisterForm>> _registrationForms;
    bool _userLogged = false;
    std::vector<platform::loop::TimerId> _timers;
};

} // namespace content::init
