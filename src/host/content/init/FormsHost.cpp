/*
 * Shows the login, deposit and registration forms over the game and carries their events to the
 * application's hooks. A form's listener leads to a handler here, which calls a hook and shows a
 * progress message; the answers come back through loginUserCompleted and cashInResponseReceived.
 * These update the toolbar and close the form after a short delay. _userLogged is shared between
 * the login and deposit paths and decides what a new deposit form offers.
 */
#include "host/content/init/FormsHost.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "host/content/init/LoginMechanismType.h"
#include "platform/loop/CurrentScheduler.h"

#include <cmath>

namespace content::init {

using forms::deposit::DepositEvent;
using forms::loginForm::LoginEvent;
using forms::loginForm::LogoutEvent;

namespace {

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger("net.lumora.online.content.init.MainInit");
    return logger;
}

client::settings::VariableHolder& holder() {
    return client::settings::VariableHolder::getInstance();
}

// The same text as the default User of the toolbar's model, so the name reads alike before a login
// and after a logout.
const std::string ANONYMOUS = "Anonymous";

} // namespace

FormsHost::FormsHost(Hooks hooks, ToolbarHost& toolbars) : _hooks(std::move(hooks)), _toolbars(toolbars) {}

// The form listeners capture this, and a form can outlive the host while a layer holds it. Timers
// and listeners are therefore taken away here, including those of registration forms that are no
// longer the latest.
FormsHost::~FormsHost() {
    for (auto id : _timers) {
        platform::loop::CurrentScheduler::get().cancel(id);
    }
    if (_loginForm) {
        _loginForm->removeLoginEventListener();
    }
    if (_depositForm) {
        _depositForm->removeDepositListener();
    }
    for (const auto& shown : _registrationForms) {
        if (auto form = shown.lock()) {
            form->removeRegistrationEvent();
        }
    }
}

// Keeps the timer's id so that the destructor can cancel a step that has not run yet.
void FormsHost::later(std::function<void()> step) {
    _timers.push_back(platform::loop::CurrentScheduler::get().callLater(CLOSE_DELAY_MS, std::move(step)));
}

bool FormsHost::onLayer(const std::shared_ptr<platform::display::DisplayObject>& form) {
    return form && form->parent() != nullptr;
}

// Does nothing for a null form or one without a parent, so callers need not check either.
void FormsHost::takeOff(const std::shared_ptr<platform::display::DisplayObject>& form) {
    if (auto parent = form ? form->parent() : nullptr) {
        parent->removeChild(form);
    }
}

// Without a layer the form is not shown, but the caller still goes on to set it up. The size is
// set before the position because centring reads the scaled width and height. On a stage 801 wide,
// a form scaled to 300 gets x = 400 - 150 = 250.
void FormsHost::show(const std::shared_ptr<platform::display::DisplayObject>& form, double width,
                     double height) {
    auto layer = _hooks.gameLayer ? _hooks.gameLayer() : nullptr;
    if (!layer) {
        return;
    }
    layer->addChild(form);
    const auto size = holder().getScaleFactors(width, height);
    form->setWidth(size.x);
    form->setHeight(size.y);
    form->setX(std::trunc(client::util::Constants::STAGE_WIDTH / 2) - form->width() / 2);
    form->setY(std::trunc(client::util::Constants::STAGE_HEIGHT / 2) - form->height() / 2);
}

// The button's text is the state that chooses the action: LOGIN opens the form, LOGOUT ends the
// session and other text does nothing. The comparison is exact, so the texts set elsewhere must
// match these.
void FormsHost::loginButtonClick() {
    const auto label = _toolbars.getLoginButtonText();
    if (label == "LOGIN") {
        showLoginForm();
    } else if (label == "LOGOUT") {
        logout();
        handleLoginEvent(std::make_shared<LogoutEvent>());
    }
}

// One login form is made and then reused, so the message and password of its last use are cleared
// before it is shown. The listener is added at each showing because handleLoginEvent removes it
// with every event.
void FormsHost::showLoginForm() {
    if (!_loginForm) {
        _loginForm = forms::loginForm::MainLogin::create();
    }
    _loginForm->addLoginEventListener(
        [this](const platform::events::EventPtr& event) { handleLoginEvent(event); });
    _loginForm->removeProgressMessage();
    _loginForm->clearPassword();
    show(_loginForm, forms::loginForm::MainLogin::WIDTH, forms::loginForm::MainLogin::HEIGHT);
}

// Makes a new form each time, after taking the previous one off the layer. Its parts are shown or
// hidden by the login state at this moment.
void FormsHost::showDepositForm() {
    takeOff(_depositForm);
    _depositForm = forms::deposit::DepositForm::create();
    show(_depositForm, forms::deposit::DepositForm::WIDTH, forms::deposit::DepositForm::HEIGHT);
    if (_userLogged) {
        _depositForm->showComponents();
    } else {
        _depositForm->hideComponents();
    }
    _depositForm->addDepositListener([this](const platform::events::EventPtr& event) { deposit(event); });
}

void FormsHost::showRegistrationForm() {
    auto form = forms::registerForm::RegisterForm::create();
    _registrationForm = form;
    // The list holds weak pointers for the destructor; those of forms already gone are dropped
    // here so that it does not fill up.
    std::erase_if(_registrationForms, [](const auto& shown) { return shown.expired(); });
    _registrationForms.push_back(form);
    show(form, forms::registerForm::RegisterForm::WIDTH, forms::registerForm::RegisterForm::HEIGHT);
    form->addRegistrationEvent([this](const platform::events::EventPtr& event) { register_(event); });
}

// The trailing underscore is needed because register is a reserved word in C++.
void FormsHost::register_(const platform::events::EventPtr& event) {
    auto request = std::dynamic_pointer_cast<forms::registerForm::RegistrationEvent>(event);
    // The form that raised the event, which need not be the one shown last.
    auto form = event && event->target() ? std::dynamic_pointer_cast<forms::registerForm::RegisterForm>(
                                               event->target()->shared_from_this())
                                         : nullptr;
    if (!request || !form) {
        return;
    }
    // Makes the form that raised the event the current one, so that transportDisconnected acts on
    // it.
    _registrationForm = form;
    // Each form answers one event: a second click while the message is showing sends nothing.
    form->removeRegistrationEvent();
    if (request->type() != forms::registerForm::RegistrationEvent::ONREGISTER || !request->RegModel) {
        takeOff(form);
        return;
    }
    // A missing hook counts as not sent. In both cases the message stays for the delay and then
    // the form closes.
    const bool sent = _hooks.registerUser && _hooks.registerUser(*request->RegModel);
    form->showProgressMessage(sent ? REGISTRATION_SENT : REGISTRATION_NOT_SENT);
    // The weak pointer lets the form go before the timer fires; takeOff then gets null and does
    // nothing.
    std::weak_ptr<forms::registerForm::RegisterForm> shown = form;
    later([shown] { takeOff(shown.lock()); });
}

// Handles the login form's events and the logout event made by loginButtonClick. The listener
// comes off first, so one showing gives one login request; loginUserCompleted puts it back when
// the login fails.
void FormsHost::handleLoginEvent(const platform::events::EventPtr& event) {
    if (_loginForm) {
        _loginForm->removeLoginEventListener();
    }
    if (!event) {
        return;
    }
    if (event->type() == LoginEvent::ONLOGIN) {
        auto login = std::dynamic_pointer_cast<LoginEvent>(event);
        if (!login || !login->LoginM) {
            return;
        }
        log()->fine("login of user " + login->LoginM->UserName);
        // Set before the hook runs, so that the manual mechanism is already in place when the
        // login starts.
        holder().LoginMechanism(std::make_shared<LoginMechanismType>(LoginMechanismType::MANUAL_LOGIN));
        if (_hooks.loginUser) {
            _hooks.loginUser(login->LoginM->UserName, login->LoginM->Password, login->LoginM->SwitchDealer);
        }
        if (_loginForm) {
            _loginForm->showProgressMessage(PLEASE_WAIT);
        }
    } else if (event->type() == LoginEvent::ONLOGIN_CANCEL) {
        takeOff(_loginForm);
    } else if (event->type() == LogoutEvent::ONLOGOUT) {
        if (_hooks.logoutUser) {
            _hooks.logoutUser();
        }
        holder().loginId(std::nullopt);
        holder().username(ANONYMOUS);
        holder().LoginMechanism(nullptr);
        _userLogged = false;
    }
}

// Resets the toolbar and opens the lobby. The stored login id, name and mechanism are cleared by
// the logout branch of handleLoginEvent, which loginButtonClick runs right after this.
void FormsHost::logout() {
    _toolbars.setLoginButtonText(std::string("LOGIN"));
    _toolbars.setUsernameOnTheUserToolbar(ANONYMOUS);
    if (_hooks.launchLobby) {
        _hooks.launchLobby();
    }
    _userLogged = false;
}

void FormsHost::deposit(const platform::events::EventPtr& event) {
    auto request = std::dynamic_pointer_cast<DepositEvent>(event);
    if (!request || !_depositForm) {
        return;
    }
    if (request->type() == DepositEvent::ONCANCEL) {
        _depositForm->removeDepositListener();
        takeOff(_depositForm);
        return;
    }
    if (request->type() != DepositEvent::ONDEPOSIT || !request->DepositM) {
        return;
    }
    // A missing hook and a refused deposit both give false. The listener stays on in either case
    // until cashInResponseReceived or a cancel removes it.
    const bool sent = _hooks.addDeposit && _hooks.addDeposit(request->DepositM->Amount);
    // A dropped deposit gets no answer: say so rather than wait for ever.
    _depositForm->showProgressMessage(sent ? PLEASE_WAIT : DEPOSIT_NEEDS_LOGIN);
}

void FormsHost::loginUserCompleted(const client::interfaces::user::event::LoginUserCompletedEvent& event) {
    const auto& data = event.loginData();
    // All conditions must hold, and missing data counts as failure. Id "42" with a name and status
    // ALREADY_LOGGEDIN succeeds, while id "-1" fails even with status OK.
    const bool success = data && data->loginId != "-1" && !data->loginId.empty() && !data->username.empty() &&
                         (data->statusCode == "OK" || data->statusCode == "ALREADY_LOGGEDIN");
    if (success) {
        _userLogged = true;
        if (_hooks.savePermanentLogin) {
            _hooks.savePermanentLogin(data->username, data->loginId);
        }
        _toolbars.setUsernameOnTheUserToolbar(data->username);
        if (_loginForm) {
            _loginForm->showProgressMessage(LOGIN_COMPLETED);
            std::weak_ptr<forms::loginForm::MainLogin> form = _loginForm;
            later([form] { takeOff(form.lock()); });
        }
        if (event.launchLobby && _hooks.launchLobby) {
            _hooks.launchLobby();
        }
        // From here on, the next click on the button logs out.
        _toolbars.setLoginButtonText(std::string("LOGOUT"));
        return;
    }
    // The form stays open for another try: the message and password are cleared, and the listener
    // that handleLoginEvent removed is added again.
    _toolbars.setUsernameOnTheUserToolbar(ANONYMOUS);
    if (_loginForm) {
        _loginForm->removeProgressMessage();
        _loginForm->clearPassword();
        _loginForm->addLoginEventListener(
            [this](const platform::events::EventPtr& loginEvent) { handleLoginEvent(loginEvent); });
    }
    holder().username(std::nullopt);
}

void FormsHost::cashInResponseReceived(
    const client::interfaces::money::event::CashInResponseReceivedEvent& event) {
    if (!_depositForm) {
        return;
    }
    const auto& status = event.StatusModel();
    const bool accepted = status && status->Status == "OK";
    // A refusal shows the status after the failure text; without a status model the failure text
    // stands alone.
    _depositForm->showProgressMessage(accepted ? DEPOSIT_COMPLETED
                                               : DEPOSIT_FAILED + (status ? status->Status : std::string()));
    // The timer is tied to this form, so a deposit form opened during the delay is left alone.
    // Whether it is to be taken off is settled now, by its being on a layer when the answer comes.
    std::weak_ptr<forms::deposit::DepositForm> form = _depositForm;
    const bool leaves = onLayer(_depositForm);
    later([form, leaves] {
        auto shown = form.lock();
        if (!shown) {
            return;
        }
        shown->removeProgressMessage();
        if (leaves) {
            takeOff(shown);
        }
    });
    _depositForm->removeDepositListener();
}

// Takes off at most one form, trying deposit first, then login, then the current registration
// form.
void FormsHost::transportDisconnected() {
    if (onLayer(_depositForm)) {
        takeOff(_depositForm);
    } else if (onLayer(_loginForm)) {
        takeOff(_loginForm);
    } else if (onLayer(_registrationForm)) {
        takeOff(_registrationForm);
    }
}

void FormsHost::gameLoading() {
    if (!_loginForm) {
        return;
    }
    // The message goes even when the form is not on a layer, since the same form is used again
    // later.
    _loginForm->removeProgressMessage();
    if (onLayer(_loginForm)) {
        takeOff(_loginForm);
    }
}

} // namespace content::init
