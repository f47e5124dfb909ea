/*
 * Builds the menu and user toolbars, puts them on the host movie and wires their buttons to the
 * hooks. A load creates a toolbar hidden, a show lays it out and sizes it, and an unload takes it
 * off the movie and out of the settings holder. The toolbars are looked up in that holder at the
 * time of each call, so showing, hiding, filling or unloading one that is not there has no effect.
 * Requests meant for the game are raised again as new events on the current content.
 */
#include "host/content/init/ToolbarHost.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "host/client/interfaces/content/events/ChipSelectedEvent.h"
#include "platform/input/MouseEvent.h"

namespace content::init {

using client::menutoolbar::components::MenuToolbar;
using client::userToolbar::UserToolbar;

namespace {

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger("net.lumora.online.content.init.MainInit");
    return logger;
}

client::settings::VariableHolder& holder() {
    return client::settings::VariableHolder::getInstance();
}

// The chips' event is not in this list because it is attached through addChipsListener.
const char* const MENU_REQUESTS[] = {"OnLobby", "HelpRequest", "HelpAbout", "SoundRequest", "OnRegister"};
const char* const DEFAULT_MENU_TOOLBAR_URL = "http://localhost/MenuToolbar.swf";
// The unscaled toolbar size; getScaleFactors turns it into the size used on the stage.
constexpr double TOOLBAR_WIDTH = 818;
constexpr double TOOLBAR_HEIGHT = 25;
constexpr double NO_CONTENT_WIDTH = 550;

} // namespace

// Any hook may be left empty: each is tested before it is called or attached.
ToolbarHost::ToolbarHost(Hooks hooks) : _hooks(std::move(hooks)) {}

// The fallback covers both an unset hook and a hook that reports no content. A reported width of 0
// is a value and is returned as it is.
double ToolbarHost::contentWidthOr(double fallback) const {
    auto width = _hooks.contentWidth ? _hooks.contentWidth() : std::nullopt;
    return width.value_or(fallback);
}

void ToolbarHost::loadMenuToolbar(const std::optional<std::string>& address) {
    // Built in code: the address is only reported.
    log()->fine("loading menu toolbar from " + address.value_or(DEFAULT_MENU_TOOLBAR_URL));
    menuToolbarLoaded();
}

// The toolbar must be in the holder before the hide and data calls, since both find it there and
// would otherwise do nothing. The hook runs last, so its handler meets a toolbar that is hidden,
// wired and zeroed.
void ToolbarHost::menuToolbarLoaded() {
    auto movie = _hooks.hostMovie ? _hooks.hostMovie() : nullptr;
    auto toolbar = MenuToolbar::create(movie ? static_cast<int>(movie->width()) : 0);
    holder().menuToolbarMC(toolbar);
    if (movie) {
        movie->addChild(toolbar);
    }
    hideMenuToolbar();
    listenToMenuToolbar(*toolbar);
    // Zeros are written, not skipped, because they pass the "> -1" tests.
    setMenuToolbarData(0, 0, 0, 0, 0);
    if (_hooks.menuToolbarLoaded) {
        _hooks.menuToolbarLoaded();
    }
}

// Old subscriptions go first, so wiring the same toolbar again does not make the handler run twice
// for one request.
void ToolbarHost::listenToMenuToolbar(MenuToolbar& toolbar) {
    _menuListeners.clear();
    if (!_hooks.toolbarRequest) {
        return;
    }
    for (const char* type : MENU_REQUESTS) {
        _menuListeners.add(toolbar, type, _hooks.toolbarRequest);
    }
    // The toolbar keeps the chips listener itself, outside _menuListeners, so clearing those does
    // not remove it.
    toolbar.removeChipsListener();
    toolbar.addChipsListener(_hooks.toolbarRequest);
}

// The local pointer keeps the toolbar alive while the parent and the holder let go of it.
void ToolbarHost::unloadMenuToolbar() {
    auto toolbar = getMenuToolbar();
    if (!toolbar) {
        return;
    }
    _menuListeners.clear();
    if (auto parent = toolbar->parent()) {
        parent->removeChild(toolbar);
    }
    holder().menuToolbarMC(nullptr);
}

// A yPosition of exactly -1 means the bottom of the stage: a band 25 high gets its top at
// STAGE_HEIGHT - 25. Other values, negative ones included, are used as they stand.
void ToolbarHost::showMenuToolbar(double yPosition) {
    auto toolbar = getMenuToolbar();
    if (!toolbar) {
        return;
    }
    // A missing model, or one of another class, leaves the layout as it is. The model stays in the
    // holder, so later shows apply it again with the content width of that moment.
    if (auto request = std::dynamic_pointer_cast<client::menutoolbar::CommonToolbarConfigurationModel>(
            holder().menuToolbarConfigModel())) {
        toolbar->reconfigureToolbar(*request, static_cast<int>(contentWidthOr(NO_CONTENT_WIDTH)));
        toolbar->removeChipsListener();
        if (_hooks.toolbarRequest) {
            toolbar->addChipsListener(_hooks.toolbarRequest);
        }
    }
    // Despite the name of the call, the result is used as a finished width and height, not as
    // multipliers.
    const auto band = holder().getScaleFactors(TOOLBAR_WIDTH, TOOLBAR_HEIGHT);
    toolbar->setWidth(band.x);
    toolbar->setHeight(band.y);
    toolbar->setY(yPosition == -1 ? client::util::Constants::STAGE_HEIGHT - band.y : yPosition);
    toolbar->setVisible(true);
    // Adding on each show also covers a toolbar that was built while there was no host movie.
    if (auto movie = _hooks.hostMovie ? _hooks.hostMovie() : nullptr) {
        movie->addChild(toolbar);
    }
    log()->fine("showing menu toolbar. Toolbar param: x=" + std::to_string(toolbar->x()) +
                ", y=" + std::to_string(toolbar->y()) + ", width=" + std::to_string(toolbar->width()) +
                ", height=" + std::to_string(toolbar->height()));
}

void ToolbarHost::hideMenuToolbar() {
    if (auto toolbar = getMenuToolbar()) {
        toolbar->setVisible(false);
    }
}

// Null both for an empty holder and for an object of another class.
std::shared_ptr<MenuToolbar> ToolbarHost::getMenuToolbar() const {
    return std::dynamic_pointer_cast<MenuToolbar>(holder().menuToolbarMC());
}

// A value of -1 leaves its field alone, while 0 is shown. For example, credits 120, betSum -1 and
// win 0 write 120 and 0 and keep the old bet. The last two arguments are ignored.
void ToolbarHost::setMenuToolbarData(double credits, double betSum, double win, double, double) {
    auto toolbar = getMenuToolbar();
    if (!toolbar) {
        return;
    }
    if (credits > -1) {
        toolbar->setCredits(credits);
    }
    if (betSum > -1) {
        toolbar->setBet(betSum);
    }
    if (win > -1) {
        toolbar->setWin(win);
    }
}

void ToolbarHost::reconfigureToolbar(
    const client::menutoolbar::components::MenuToolbarReconfigurationEvent& event) {
    auto toolbar = getMenuToolbar();
    if (!toolbar) {
        return;
    }
    // The layout does not change here; showMenuToolbar reads the stored model and applies it.
    holder().menuToolbarConfigModel(event.ReconfigurationModel);
    toolbar->removeChipsListener();
    if (_hooks.toolbarRequest) {
        toolbar->addChipsListener(_hooks.toolbarRequest);
    }
}

// Turns the request into a new event by its class or type string, then raises that on the content.
// A type that no branch takes leaves passed null and ends without a dispatch.
void ToolbarHost::passOnRequest(const platform::events::EventPtr& event) {
    namespace events = client::interfaces::content::events;
    auto root = holder().currentContent();
    if (!event || _passing) {
        return;
    }
    platform::events::EventPtr passed;
    if (auto sound = std::dynamic_pointer_cast<events::SoundSelectedEvent>(event)) {
        auto item = std::make_shared<events::SoundItemEvent>();
        item->Mute = sound->Mute;
        passed = item;
    } else if (event->type() == events::HelpItemSelectedEvent::ON_HELP_REQ) {
        passed = std::make_shared<events::HelpItemEvent>();
    } else if (auto about = std::dynamic_pointer_cast<events::HelpAboutEvent>(event)) {
        passed = about->clone();
    } else if (auto chip = std::dynamic_pointer_cast<events::ChipSelectedEvent>(event)) {
        // A chip event without a model is still passed on; only the log entry needs one.
        if (chip->ChipModel) {
            log()->fine("chip was selected. id = " + chip->ChipModel->Id +
                        " color = " + chip->ChipModel->Color);
        }
        passed = std::make_shared<events::ChipSelectedEvent>(chip->ChipModel);
    } else if (event->type() == events::RegisterFormItemSelectedEvent::ON_REGISTER_REQ) {
        if (showRegistrationForm) {
            showRegistrationForm();
        }
        // Returns before the test for a content, so registration works without a running game.
        return;
    }
    if (!passed || !root) {
        return;
    }
    // While the dispatch runs, a nested call meets this flag at the top and is dropped.
    _passing = true;
    root->dispatchEvent(passed);
    _passing = false;
}

// An existing toolbar is kept, so repeated loads build nothing. Only the presence of an address
// counts: its text is not used.
void ToolbarHost::loadUserToolbar(const std::optional<std::string>& address) {
    if (getUserToolbar()) {
        return;
    }
    if (!address) {
        log()->fine("cannot load user toolbar, null URL");
        return;
    }
    userToolbarLoaded();
}

void ToolbarHost::userToolbarLoaded() {
    auto toolbar = UserToolbar::create(100);
    holder().userToolbar(toolbar);
    if (auto movie = _hooks.hostMovie ? _hooks.hostMovie() : nullptr) {
        movie->addChild(toolbar);
    }
    listenToUserToolbar(*toolbar);
    setUsernameOnTheUserToolbar(holder().username());
    hideUserToolbar();
}

void ToolbarHost::listenToUserToolbar(UserToolbar& toolbar) {
    // The buttons are new after every layout: the old ids went with the old buttons.
    _userListeners.clear();
    // Each button is paired with the address of its hook, so a button whose hook is empty gets no
    // listener.
    const std::pair<std::shared_ptr<client::userToolbar::UTButton>, platform::events::Listener*> buttons[] = {
        {toolbar.loginButton(), &_hooks.loginClick},
        {toolbar.registerButton(), &_hooks.registerClick},
        {toolbar.depositButton(), &_hooks.depositClick}};
    for (const auto& [button, listener] : buttons) {
        if (*listener) {
            _userListeners.add(*button, platform::input::MouseEvent::CLICK, *listener);
        }
    }
}

// The layout comes before the listeners because it replaces the buttons. False means either no
// toolbar or no login id. An id that is present but empty still counts as logged in.
bool ToolbarHost::showUserToolbar() {
    auto toolbar = getUserToolbar();
    if (!toolbar) {
        return false;
    }
    toolbar->reconfigureToolbar(static_cast<int>(contentWidthOr(0)));
    listenToUserToolbar(*toolbar);
    const bool loggedIn = holder().loginId().has_value();
    if (loggedIn) {
        setLoginButtonText(std::string("LOGOUT"));
        setUsernameOnTheUserToolbar(holder().username());
    }
    const auto size = holder().getScaleFactors(TOOLBAR_WIDTH, TOOLBAR_HEIGHT);
    toolbar->setWidth(size.x);
    toolbar->setHeight(size.y);
    toolbar->setVisible(true);
    if (auto movie = _hooks.hostMovie ? _hooks.hostMovie() : nullptr) {
        movie->addChild(toolbar);
    }
    return loggedIn;
}

void ToolbarHost::hideUserToolbar() {
    if (auto toolbar = getUserToolbar()) {
        toolbar->setVisible(false);
    }
}

// Emptying the holder is what lets a later loadUserToolbar build a new toolbar.
void ToolbarHost::unloadUserToolbar() {
    auto toolbar = getUserToolbar();
    if (!toolbar) {
        return;
    }
    _userListeners.clear();
    if (auto parent = toolbar->parent()) {
        parent->removeChild(toolbar);
    }
    holder().userToolbar(nullptr);
}

std::shared_ptr<UserToolbar> ToolbarHost::getUserToolbar() const {
    return std::dynamic_pointer_cast<UserToolbar>(holder().userToolbar());
}

std::string ToolbarHost::getLoginButtonText() const {
    auto toolbar = getUserToolbar();
    return toolbar ? toolbar->getLoginButtonText() : "";
}

// No text leaves the label as it is, whereas an empty string replaces it.
void ToolbarHost::setLoginButtonText(const std::optional<std::string>& text) {
    if (auto toolbar = getUserToolbar(); toolbar && text) {
        toolbar->setLoginButtonText(*text);
    }
}

void ToolbarHost::setUsernameOnTheUserToolbar(const std::optional<std::string>& name) {
    if (auto toolbar = getUserToolbar(); toolbar && name) {
        toolbar->setUserName(*name);
    }
}

} // namespace content::init
