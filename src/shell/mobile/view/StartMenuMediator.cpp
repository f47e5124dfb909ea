/*
 * Drives the start menu: it shows one screen at a time (login form, lobby, fun game list or
 * splash) and sends the login, credit, machine and free-spin requests behind them. switchScreen is
 * the hub: it tears the old screen down with its listeners, then builds the next. A login runs
 * from the form through the splash to the login reply, which fills the user record and the session
 * parameters before the lobby is built from them. A game choice writes the static MobileParameter
 * values first and then tells the host through a DO_RESET event. Network callbacks hold the
 * mediator weakly, while click handlers hold it plainly and end when their screen's subscriptions
 * are cleared.
 */
#include "shell/mobile/view/StartMenuMediator.h"

#include "foundation/events/MobileEvent.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "platform/app/BrowserOpener.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/ImageDecoder.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "shell/mobile/mobile/MobileActionMobileLogin.h"
#include "shell/mobile/symbol/ChildTap.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/util/LobbyServiceRequest.h"
#include "shell/mobile/util/PiwikTracker.h"
#include "shell/mobile/view/MachinePick.h"
#include "shell/util/Common.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/mobile/MobileActionHandler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace mobile::view {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using symbol::StartMenuSymbols;

namespace {

constexpr const char* SOUND_PLACEHOLDER = "soundOnOffPlaceholder";
// The property that the sound button's tween drives; its value is a frame number of the clip.
constexpr const char* FRAME_PROPERTY = "_frame";

// Gives null for a null parent, for a name that is not there and for a child of another type
// alike, so callers test one pointer and may pass a screen that is not up.
template <typename T>
std::shared_ptr<T> child(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

// Null when the symbol made is not a T; the builders then leave without a screen.
template <typename T> std::shared_ptr<T> symbolOf(const char* className) {
    return std::dynamic_pointer_cast<T>(StartMenuSymbols::create(className));
}

// The splash frame of the game with this content id. An id that no game button carries gets frame
// 1, the frame that the login splashes use too.
int splashFrameOf(const std::string& contentId) {
    for (const auto& game : StartMenuSymbols::GAME_BUTTONS) {
        if (contentId == game.contentId) {
            return game.splashFrame;
        }
    }
    // No listed game matched.
    return 1;
}

// The lost-login and imprint pages are always the live site's.
std::string liveSite() {
    return params::MobileParameter::siteAddress(params::MobileParameter::OPERATOR_SITE_HOST);
}

// Read anew at each call, so a page address built at a click follows the developer mode of that
// moment.
std::string operatorSite() {
    return params::MobileParameter::siteAddress(params::MobileParameter::DEVELOPER_MODE
                                                    ? params::MobileParameter::TEST_SITE_HOST
                                                    : params::MobileParameter::OPERATOR_SITE_HOST);
}

// A null object, or one that hangs under no parent, is left as it is, so callers need not check
// first.
void removeFromParent(const std::shared_ptr<DisplayObject>& object) {
    if (object) {
        if (auto parent = object->parent()) {
            parent->removeChild(object);
        }
    }
}

} // namespace

// The first call makes the one instance and later calls share it. The static pointer is an owner
// too, so the mediator lives until the program ends, whatever the callers drop.
std::shared_ptr<StartMenuMediator> StartMenuMediator::init() {
    static const auto instance = create();
    return instance;
}

// Built in two steps because the login action takes a shared pointer to the mediator, which does
// not exist until the constructor has returned. The action is then set at the common handler.
std::shared_ptr<StartMenuMediator> StartMenuMediator::create() {
    auto startMenu = std::make_shared<StartMenuMediator>(Key{});
    startMenu->mobileAction = std::make_shared<mobile::MobileActionMobileLogin>(startMenu);
    common::mobile::MobileActionHandler::getInstance().setAction(startMenu->mobileAction);
    return startMenu;
}

// The tracker made here is released by shutDown, which is why the handlers test it before they
// count a page.
StartMenuMediator::StartMenuMediator(Key)
    : _logger(logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")),
      tracker(std::make_unique<util::PiwikTracker>(util::PiwikTracker::PIWIK_ACCESS_URL(), 1,
                                                   util::PiwikTracker::APP_URL())) {}

StartMenuMediator::~StartMenuMediator() = default;

// Replaces whatever is shown by the screen that type names. An empty or unknown type leaves no
// screen at all and STATE at -1. LAST_SCREEN goes back to the last login form, lobby or fun list
// built; splashes are not recorded, so after a failed connection it leads to the screen before the
// splash.
void StartMenuMediator::switchScreen(const std::optional<std::string>& type) {
    deleteAllScreens();
    // The login form and the lobby set this to 1 and a splash sets it to 0. The fun game list, and
    // a screen whose symbol could not be made, leave it at -1.
    STATE = -1;
    if (type == LOGIN) {
        buildLogin();
    } else if (type == LOGOUT) {
        buildLogout();
    } else if (type == LOGOUT_DONE) {
        // The session is cleared before the login screen is built. The inner call does the whole
        // switch, so this one returns without the steps below.
        localLogout();
        switchScreen(std::string(LOGIN));
        return;
    } else if (type == SELECT_FUN_GAME) {
        buildFunGameList();
    } else if (type == CONNECTING || type == LOADING || type == LOGGING_IN || type == LOGIN_ERROR ||
               type == CONNECTION_ERROR) {
        buildSplash(*type);
    } else if (type == LAST_SCREEN) {
        // With no screen recorded yet, nothing is built and the menu stays empty. The recorded
        // type is one of the three that the builders write, so the inner call does not come back
        // here.
        if (lastScreenType) {
            switchScreen(lastScreenType);
        }
        return;
    }
    resetFunButton();
}

// Takes the credit that a running game reports. A real game's points become money in the user
// record: 1234 points without a denomination are 12.34. A fun game's figure is kept as it came.
// The two flags are never both set, and with neither set the report is ignored.
void StartMenuMediator::setUserCredit(double credit) {
    if (_realGameIsOn && _user) {
        // The panel counts in the game's points; without a denomination a point is a cent.
        const auto& denomination = common::logic::BrivaneDenominationLogic::denomination;
        keepCredit(denomination ? denomination->pointsToMoney(credit) : credit / 100);
    } else if (_funGameIsOn) {
        _currentFunCredit = credit;
    }
}

// Also puts the fun button back to its first frame, if the login screen is up.
void StartMenuMediator::setGameActive(bool active) {
    _gameActive = active;
    resetFunButton();
}

// The old mist goes first in either case, so switching it on twice still leaves one. The new one
// is added last and so lies above the menu's other children.
void StartMenuMediator::switchMist(bool on) {
    removeFromParent(_mist);
    _mist = nullptr;
    if (on) {
        _mist = symbolOf<MovieClip>(StartMenuSymbols::MIST);
        if (_mist) {
            addChild(_mist);
        }
    }
}

// Ends the menu's work: the screens go with their listeners, then the five requests are cancelled
// and released, then the tracker. A request slot that is empty is passed over, so a second call
// finds nothing left to do.
void StartMenuMediator::shutDown() {
    deleteAllScreens();
    for (auto* request :
         {&urlLoaderGP, &urlLoaderLS, &urlLoaderCredit, &urlLoaderPicture, &urlLoaderBirthday}) {
        if (*request) {
            (*request)->cancel();
            // Emptying the slot as well marks it as holding no request.
            request->reset();
        }
    }
    tracker.reset();
}

// Takes down whichever screens exist. Each block clears the listeners before it detaches the
// object, so no handler outlives its screen, and then sets the pointer to null; late replies and
// delayed calls test that pointer to learn that the screen is gone.
void StartMenuMediator::deleteAllScreens() {
    if (_soundOnFFButton) {
        _soundListeners.clear();
        // A running animation would otherwise go on moving a button that has left the stage.
        platform::tween::CurrentTweenEngine::get().removeAllTweens(*_soundOnFFButton);
        removeFromParent(_soundOnFFButton);
        _soundOnFFButton = nullptr;
    }
    if (_splashScreen) {
        _splashListeners.clear();
        removeFromParent(_splashScreen);
        _splashScreen = nullptr;
    }
    if (_logout) {
        _logoutListeners.clear();
        platform::tween::CurrentTweenEngine::get().removeAllTweens(*_logout);
        removeFromParent(_logout);
        _logout = nullptr;
    }
    if (_funGameSelectionScreen) {
        _funListeners.clear();
        removeFromParent(_funGameSelectionScreen);
        _funGameSelectionScreen = nullptr;
    }
    if (_login) {
        _loginListeners.clear();
        removeFromParent(_login);
        _login = nullptr;
    }
    // The mist belongs to no single screen and goes at each change.
    switchMist(false);
}

// Shows the login form. If its symbol cannot be made, the last screen and STATE stay as
// switchScreen left them.
void StartMenuMediator::buildLogin() {
    _login = symbolOf<DisplayObjectContainer>(StartMenuSymbols::LOGIN);
    if (!_login) {
        return;
    }
    addChild(_login);
    hideDeveloperBanner(*_login);
    // Read before initLoginPage, which fills the two fields from this record. Reading it anew
    // drops a name and password typed for a login that failed, since those reach the storage only
    // after an accepted reply.
    _user = localStorage().UserData();
    initLoginPage();
    if (auto fun = _login->getChildByName("playForFunBut")) {
        // The tap is taken on the button's child "main", not on the button as a whole.
        symbol::ChildTap::listen(_loginListeners, *fun, "main", [this] {
            if (tracker) {
                tracker->trackPageView(util::PiwikTracker::DEMOMODE);
            }
            // A machine picked for an earlier real game must not be carried into a fun game.
            params::MobileParameter::EGMID.clear();
            params::MobileParameter::REALPLAY = false;
            switchScreen(std::string(SELECT_FUN_GAME));
        });
    }
    lastScreenType = LOGIN;
    STATE = 1;
}

// Shows the lobby, the screen of a player who is logged in; its type is called LOGOUT. It needs
// the user record, the session and the offer to be set already, as urlLoader_complete does before
// it switches here.
void StartMenuMediator::buildLogout() {
    _logout = symbolOf<DisplayObjectContainer>(StartMenuSymbols::LOGOUT);
    if (!_logout) {
        return;
    }
    addChild(_logout);
    hideDeveloperBanner(*_logout);
    // Both offer panels start hidden; initGlobalFreeSpin later shows the one that fits the offer.
    for (const char* panel : {"birthdayFreeSpinPanel", "freeSpinPanel"}) {
        if (auto object = _logout->getChildByName(panel)) {
            object->setVisible(false);
        }
    }
    // NONE is -1 and the two offers are 1 and 2, so a positive value means that an offer is
    // pending.
    if (_offer.hasGlobalFreeSpins() > 0) {
        // Tied to this lobby: the call goes with the lobby's tweens when the lobby goes first.
        std::weak_ptr<StartMenuMediator> weak =
            std::static_pointer_cast<StartMenuMediator>(shared_from_this());
        platform::tween::CurrentTweenEngine::get().delayedCall(_logout, FREE_SPIN_DELAY, [weak] {
            if (auto self = weak.lock()) {
                self->initGlobalFreeSpin();
            }
        });
    }
    initLogoutPage();
    lastScreenType = LOGOUT;
    addSoundOnOffButton(_logout);
    STATE = 1;
}

// Shows the games that can be played for fun. Each game's button is looked up by name, and one
// that the symbol does not have is skipped.
void StartMenuMediator::buildFunGameList() {
    _funGameSelectionScreen = symbolOf<MovieClip>(StartMenuSymbols::SELECT_GAME_FUN_MODE);
    if (!_funGameSelectionScreen) {
        return;
    }
    addChild(_funGameSelectionScreen);
    hideDeveloperBanner(*_funGameSelectionScreen);
    for (const auto& game : StartMenuSymbols::GAME_BUTTONS) {
        if (auto button = _funGameSelectionScreen->getChildByName(game.button)) {
            // The name is copied into the handler, which runs long after the loop variable is
            // gone.
            listenClick(_funListeners, *button, [this, name = std::string(game.button)] {
                // Set before startLoadingFrameworkGame, which takes the kind of play from it.
                params::MobileParameter::REALPLAY = false;
                onGameChosen(name);
                startLoadingFrameworkGame();
            });
        }
    }
    if (auto back = _funGameSelectionScreen->getChildByName("goBackBut")) {
        listenClick(_funListeners, *back, [this] {
            // A reset without a payload; the one that starts a game carries a text.
            sendToHost(events::MobileEvent::DO_RESET);
            switchScreen(std::string(LOGIN));
        });
    }
    lastScreenType = SELECT_FUN_GAME;
    addSoundOnOffButton(_funGameSelectionScreen);
}

// Shows the waiting or the error splash. Only connecting and loading show the chosen game's frame;
// the login states and both errors use frame 1. switchScreen passes five types, so the last branch
// is the connection error.
void StartMenuMediator::buildSplash(const std::string& type) {
    _splashScreen = symbolOf<MovieClip>(StartMenuSymbols::SPLASH_SCREEN);
    if (!_splashScreen) {
        return;
    }
    addChild(_splashScreen);
    const int gameFrame = splashFrameOf(params::MobileParameter::CONTENT_ID);
    if (type == CONNECTING || type == LOADING) {
        initSplashScreen(true, false, white, "Connecting...", gameFrame);
    } else if (type == LOGGING_IN) {
        initSplashScreen(true, false, white, "Logging in...", 1);
    } else if (type == LOGIN_ERROR) {
        initSplashScreen(false, true, red, "Login failed...", 1);
    } else {
        initSplashScreen(false, true, red, "Connection failed...", 1);
    }
    STATE = 0;
}

// Sets up the splash that buildSplash has just added. Parts that the symbol lacks are skipped, and
// the restart button gets its listener only when it is shown.
void StartMenuMediator::initSplashScreen(bool showLoader, bool showRestart, std::uint32_t textColor,
                                         const std::string& text, int frame) {
    _splashScreen->gotoAndStop(frame);
    if (auto loader = _splashScreen->getChildByName("loader")) {
        loader->setVisible(showLoader);
    }
    if (auto restart = _splashScreen->getChildByName("restartLogin")) {
        restart->setVisible(showRestart);
        if (showRestart) {
            listenClick(_splashListeners, *restart, [this] {
                // An empty text, not an unset value: initLoginPage then leaves the password field
                // blank instead of filling in the placeholder, provided that no valid stored
                // record takes precedence.
                previousUserPw = "";
                switchScreen(std::string(LOGIN));
            });
        }
    }
    if (auto status = child<TextField>(_splashScreen.get(), "status")) {
        status->setTextColor(textColor);
        status->setText(text);
    }
}

// Puts the sound button into the placeholder of the lobby or the fun game list; a screen without
// the placeholder gets none.
void StartMenuMediator::addSoundOnOffButton(const std::shared_ptr<DisplayObjectContainer>& screen) {
    auto placeholder = child<DisplayObjectContainer>(screen.get(), SOUND_PLACEHOLDER);
    if (!placeholder) {
        return;
    }
    _soundOnFFButton = symbolOf<MovieClip>(StartMenuSymbols::BUTTON_SOUND_ON_OFF);
    if (!_soundOnFFButton) {
        return;
    }
    placeholder->addChild(_soundOnFFButton);
    _soundOnFFButton->setButtonMode(true);
    _soundOnFFButton->setUseHandCursor(true);
    // Clicks then report the button itself as their target rather than one of its inner parts.
    _soundOnFFButton->setMouseChildren(false);
    listenClick(_soundListeners, *_soundOnFFButton, [this] { toggleSound(); });
    // A time of 0 sets the frame for the present sound state at once, without an animation.
    tweenSoundOnOffButton(::util::Common::isSoundOn(), 0);
}

// Turns the sound state round and passes it on three ways: to the button's animation, to the local
// storage and, as a flag, to the host. The shared state that isSoundOn reads is not written here.
void StartMenuMediator::toggleSound() {
    const bool on = !::util::Common::isSoundOn();
    tweenSoundOnOffButton(on);
    localStorage().setVolumeControl(on);
    sendToHost(events::MobileEvent::TOGGLE_SOUND, std::make_shared<platform::Flag>(on));
}

// Moves the button to its on or off picture by running through its frames. Switching on goes to
// the on frame. Switching off from the on frame or beyond runs forward to the last frame and then
// jumps to the off frame; when the on frame was not reached yet, it goes straight back to the off
// frame. A negative time means that the duration follows from the distance.
void StartMenuMediator::tweenSoundOnOffButton(bool on, double time) {
    auto button = _soundOnFFButton;
    if (!button) {
        return;
    }
    auto& engine = platform::tween::CurrentTweenEngine::get();
    // An animation under way is stopped before the frame is read, so a quick second click starts
    // from where the button stands and two tweens never pull at the same frame.
    engine.removeAllTweens(*button);
    const int from = button->currentFrame();
    int target = SOUND_ON_BUTTON_TARGET_FRAME;
    bool wrapToFirst = false;
    if (!on) {
        if (from < SOUND_ON_BUTTON_TARGET_FRAME) {
            target = SOUND_OFF_BUTTON_TARGET_FRAME;
        } else {
            target = button->totalFrames();
            wrapToFirst = true;
        }
    }
    // One second for each FPS frames of distance, in either direction.
    const double duration = time >= 0 ? time : std::abs(target - from) / static_cast<double>(FPS);
    // The completion must not itself keep a button alive that has been taken down.
    std::weak_ptr<MovieClip> weak = button;
    platform::tween::Tween tween;
    tween.to = {{FRAME_PROPERTY, static_cast<double>(target)}};
    tween.time = duration;
    tween.transition = platform::tween::Easing::linear;
    tween.onComplete = [weak, target, wrapToFirst] {
        if (auto clip = weak.lock()) {
            clip->gotoAndStop(wrapToFirst ? SOUND_OFF_BUTTON_TARGET_FRAME : target);
        }
    };
    // Nothing to animate: the end frame is set directly. This also covers a button that already
    // stands on its last frame and still has to jump to the off frame.
    if (duration == 0 || from == target) {
        button->gotoAndStop(wrapToFirst ? SOUND_OFF_BUTTON_TARGET_FRAME : target);
        return;
    }
    engine.addTween(button, std::move(tween));
}

// Despite its name it also shows the banner, in developer mode. Otherwise the clip is hidden and
// stopped, so that it does not play on unseen.
void StartMenuMediator::hideDeveloperBanner(DisplayObjectContainer& screen) {
    auto banner = child<MovieClip>(&screen, "developerModeBanner");
    if (!banner) {
        return;
    }
    banner->setVisible(params::MobileParameter::DEVELOPER_MODE);
    if (!params::MobileParameter::DEVELOPER_MODE) {
        banner->gotoAndStop(1);
    }
}

// Does nothing unless the login screen is up, since child gives null for a null parent.
void StartMenuMediator::resetFunButton() {
    if (auto fun = child<MovieClip>(_login.get(), "playForFunBut")) {
        fun->gotoAndStop(1);
    }
}

// Fills the login form and wires its controls. Without both text fields nothing is wired at all;
// other controls are optional.
void StartMenuMediator::initLoginPage() {
    auto userName = child<TextField>(_login.get(), "usernameTxt");
    auto password = child<TextField>(_login.get(), "passwordTxt");
    if (!userName || !password) {
        return;
    }
    userName->setNeedsSoftKeyboard(true);
    password->setNeedsSoftKeyboard(true);
    // A valid stored record wins over what was typed last in this run.
    if (_user && _user->valid()) {
        userName->setText(_user->UserName());
        password->setText(_user->PWD());
    } else {
        // The two fallbacks differ: an empty earlier name gives way to the placeholder, whereas an
        // earlier password that is set but empty is taken as it is.
        userName->setText(_previousUserName && !_previousUserName->empty() ? *_previousUserName
                                                                           : DEFAULT_USERNAME);
        password->setText(previousUserPw ? *previousUserPw : DEFAULT_PWD);
    }
    for (const char* mark : {"usernameErrorTxt", "passwordErrorTxt"}) {
        if (auto object = _login->getChildByName(mark)) {
            object->setVisible(false);
        }
    }
    if (auto version = child<TextField>(_login.get(), "versionTxt")) {
        const auto& number = params::MobileParameter::APP_VERSION_NUMBER;
        // The version "1.2" is shown as "v1.2"; the text "undefined" counts as no version and
        // shows nothing.
        version->setText(number == "undefined" ? "" : "v" + number);
    }
    listenClick(_loginListeners, *userName,
                [this, userName] { onFieldClicked(userName, DEFAULT_USERNAME, "usernameErrorTxt"); });
    listenClick(_loginListeners, *password,
                [this, password] { onFieldClicked(password, DEFAULT_PWD, "passwordErrorTxt"); });
    // Leaving either field keeps what both of them hold.
    for (const auto& field : {userName, password}) {
        _loginListeners.add(*field, platform::display::DisplayEvents::FOCUS_OUT,
                            [this](const platform::events::EventPtr&) { onFocusOut(); });
    }
    if (auto login = _login->getChildByName("loginBut")) {
        listenClick(_loginListeners, *login, [this] { onLoginClicked(); });
    }
    // Makes an address builder for pages whose path begins with the culture code. The code is read
    // and encoded at the click, not now: with "de" and "/imprint/" the address is the site
    // followed by "/de/imprint/". A code that cannot be one path segment gives no address, and
    // wirePage then opens nothing.
    const auto cultured = [](std::string (*site)(), const char* path) {
        return [site, path]() -> std::optional<std::string> {
            const auto culture =
                params::MobileParameter::encodePathSegment(params::MobileParameter::CULTUR_CODE);
            if (!culture) {
                return std::nullopt;
            }
            return site() + "/" + *culture + path;
        };
    };
    wirePage(_loginListeners, *_login, "signUpBut", cultured(operatorSite, "/user/registration/1/"),
             util::PiwikTracker::SIGN_UP);
    // This page has its language fixed in the path, so it needs no culture code.
    wirePage(_loginListeners, *_login, "forgottenPWDTxt",
             [] { return liveSite() + "/en/user/lostLogin/1/"; });
    wirePage(_loginListeners, *_login, "lizenzBut", cultured(liveSite, "/imprint/"));
    wirePage(_loginListeners, *_login, "lgaLizenzBut", [] { return REGULATOR_SITE; });
    wirePage(_loginListeners, *_login, "plus18But", [] { return HELP_PAGE; });
}

// Makes a control open a page. The address is built at each click, so it carries the culture code
// or session of that moment. A screen without the control is left alone. The pointer tracked is
// kept, not its text, so it must outlive the subscription; null means that the page is not
// counted.
void StartMenuMediator::wirePage(platform::events::Subscriptions& subscriptions,
                                 DisplayObjectContainer& screen, const char* control,
                                 std::function<std::optional<std::string>()> address, const char* tracked) {
    auto target = screen.getChildByName(control);
    if (!target) {
        return;
    }
    listenClick(subscriptions, *target, [this, address = std::move(address), tracked] {
        // Tested before the tracking, so a page that is not opened is not counted either.
        const auto url = address();
        if (!url) {
            _logger->warning("A page address would leave its path; it is not opened");
            return;
        }
        if (tracked && tracker) {
            tracker->trackPageView(tracked);
        }
        openInBrowser(*url);
    });
}

// When openPage is set it takes the place of the system browser, and its outcome is not looked at.
void StartMenuMediator::openInBrowser(const std::string& url) {
    if (openPage) {
        openPage(url);
    } else if (!platform::app::BrowserOpener().open(url)) {
        // The address may carry the login session: it is never logged.
        _logger->warning("A page could not be opened in the browser");
    }
}

// Prepares a login field for typing: the placeholder is emptied, while text the player typed
// stays. The field's error mark goes, focus is given if the field is on a stage, and the caret is
// put behind the last character.
void StartMenuMediator::onFieldClicked(const std::shared_ptr<TextField>& field,
                                       const std::string& placeholder, const char* errorMark) {
    field->setNeedsSoftKeyboard(true);
    if (field->text() == placeholder) {
        field->setText("");
    }
    if (auto mark = _login ? _login->getChildByName(errorMark) : nullptr) {
        mark->setVisible(false);
    }
    if (auto stage = field->stage()) {
        stage->setFocus(field);
    }
    field->setSelection(field->length(), field->length());
}

// Remembers what was typed, for the next time the login form is built. Placeholders and empty
// texts are not remembered, so clearing a field does not wipe the value kept before.
void StartMenuMediator::onFocusOut() {
    const auto userName = child<TextField>(_login.get(), "usernameTxt");
    const auto password = child<TextField>(_login.get(), "passwordTxt");
    if (userName && userName->text() != DEFAULT_USERNAME && !userName->text().empty()) {
        _previousUserName = userName->text();
    }
    if (password && password->text() != DEFAULT_PWD && !password->text().empty()) {
        previousUserPw = password->text();
    }
}

// Checks the form and starts the login. A field that is empty or still holds its placeholder
// counts as missing; its error mark is shown and no request is sent. onFieldClicked hides the mark
// again.
void StartMenuMediator::onLoginClicked() {
    _logger->fine("onLoginClicked - start");
    const auto userNameField = child<TextField>(_login.get(), "usernameTxt");
    const auto passwordField = child<TextField>(_login.get(), "passwordTxt");
    if (!userNameField || !passwordField) {
        return;
    }
    // Copied out of the fields because the switch below takes the login screen down while both
    // texts are still needed.
    const std::string userName = userNameField->text();
    const std::string password = passwordField->text();
    const bool nameMissing = userName == DEFAULT_USERNAME || userName.empty();
    const bool passwordMissing = password == DEFAULT_PWD || password.empty();
    if (nameMissing || passwordMissing) {
        if (auto mark = _login->getChildByName("usernameErrorTxt"); mark && nameMissing) {
            mark->setVisible(true);
        }
        if (auto mark = _login->getChildByName("passwordErrorTxt"); mark && passwordMissing) {
            mark->setVisible(true);
        }
        return;
    }
    // Changes the record in memory only; urlLoader_complete stores it once the login is accepted.
    if (_user) {
        _user->setUserName(userName);
        _user->setPWD(password);
    }
    // Replaces the content id of a game chosen earlier; onGameChosen sets the next one.
    params::MobileParameter::CONTENT_ID = "-1";
    // The splash must be up before the request goes out, so that the screen chosen by the reply
    // replaces the splash and not the other way round.
    switchScreen(std::string(LOGGING_IN));
    startLoginService(userName, password);
}

// Sends the login request. A reply, whatever it says, goes to urlLoader_complete; no reply shows
// the login error. The request is kept in urlLoaderGP so that shutDown can cancel it.
void StartMenuMediator::startLoginService(const std::string& userName, const std::string& password) {
    std::weak_ptr<StartMenuMediator> weak = std::static_pointer_cast<StartMenuMediator>(shared_from_this());
    urlLoaderGP =
        util::LobbyServiceRequest::send(params::MobileParameter::getLoginRequest(userName, password), "login",
                                        _logger, [weak](const std::optional<std::string>& reply) {
                                            auto self = weak.lock();
                                            if (!self) {
                                                return;
                                            }
                                            if (reply) {
                                                self->urlLoader_complete(*reply);
                                            } else {
                                                self->switchScreen(std::string(LOGIN_ERROR));
                                            }
                                        });
}

// Reads the login reply and either opens the lobby or shows the login error. Parsing does not
// throw: text that is no JSON becomes a discarded value, in which no member is found, so it ends
// as a login error like a reply that lacks the session.
void StartMenuMediator::urlLoader_complete(const std::string& reply) {
    _logger->fine("LOGIN - urlLoader_complete. finished");
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    // Done for each reply, also one refused below, and before the lobby is built, because
    // buildLogout asks for the pending offer.
    decideFreeSpinOffer(json);
    // Nothing of a reply is kept unless it names the session that the lobby goes on with.
    const auto member = [](const nlohmann::json& object, const char* name) -> const nlohmann::json* {
        // Asking a value that is no object for a member gives null here instead of an exception.
        return object.is_object() && object.contains(name) ? &object.at(name) : nullptr;
    };
    const auto* credit = member(json, "CreditTypeAmount");
    const auto* amount = credit ? member(*credit, "Amount") : nullptr;
    const auto* session = member(json, "LoginSession");
    const auto* sessionId = session ? member(*session, "LoginSessionId") : nullptr;
    const auto* userId = session ? member(*session, "UserId") : nullptr;
    // Ids may come as text or as numbers: "42" and 42 both give the text 42. Other kinds count as
    // missing.
    const auto text = [](const nlohmann::json* value) -> std::optional<std::string> {
        if (value && value->is_string()) {
            return value->get<std::string>();
        }
        if (value && value->is_number()) {
            return value->dump();
        }
        return std::nullopt;
    };
    // All of these are needed together. The amount must be a real JSON number; one given as text
    // is refused.
    if (!amount || !amount->is_number() || !text(sessionId) || !text(userId) || !_user) {
        switchScreen(std::string(LOGIN_ERROR));
        return;
    }
    // Only now are the typed name and password stored, so a refused login leaves the stored record
    // alone. The nickname and the credit are set after this.
    localStorage().setUserData(*_user);
    const auto* nickname = member(json, "Nickname");
    const bool hasNick = nickname && nickname->is_string() && !nickname->get<std::string>().empty();
    // A nickname that is missing, empty or no text falls back to the user name.
    _user->setUserNick(hasNick ? nickname->get<std::string>() : _user->UserName());
    keepCredit(amount->get<double>());
    params::MobileParameter::SESSIONID = text(sessionId);
    params::MobileParameter::USERID = text(userId);
    // No game is running after a login, so setUserCredit ignores reports until one is started.
    _realGameIsOn = false;
    _funGameIsOn = false;
    // Comes after the record is filled, since the lobby shows the nickname and the credit while it
    // is being built.
    switchScreen(std::string(LOGOUT));
    sendToHost(events::MobileEvent::DO_RESET);
}

// Fills the lobby with the user's name and credit and wires its buttons. All subscriptions go into
// _logoutListeners and so end with the lobby.
void StartMenuMediator::initLogoutPage() {
    if (auto name = child<TextField>(_logout.get(), "usernameTxt"); name && _user) {
        name->setText(_user->userNick());
    }
    if (_user) {
        showCredit(_user->Credit());
    }
    if (auto button = _logout->getChildByName("logoutBut")) {
        listenClick(_logoutListeners, *button, [this] { switchScreen(std::string(LOGOUT_DONE)); });
    }
    // The operator's site reads the login session from the charge and withdraw pages' address.
    const auto page = [](const char* path) {
        // Built at the click from the session of that moment: the path "/loginExisting/" and the
        // session "abc" give the site followed by "/loginExisting/abc/". A session that cannot be
        // one path segment gives no address.
        return [path]() -> std::optional<std::string> {
            const auto session =
                params::MobileParameter::encodePathSegment(params::MobileParameter::SESSIONID.value_or(""));
            if (!session) {
                return std::nullopt;
            }
            return operatorSite() + path + *session + "/";
        };
    };
    wirePage(_logoutListeners, *_logout, "chargeAccountBut", page("/loginExisting/"),
             util::PiwikTracker::CHARGE_ACCOUNT);
    wirePage(_logoutListeners, *_logout, "withdrawBut", page("/loginExistingWithdraw/"),
             util::PiwikTracker::CHARGE_ACCOUNT);
    // The credit is asked for again whenever the app comes to the front, so a deposit made
    // meanwhile in the browser can show up without a new login. With the lobby gone, the listener
    // is gone too.
    if (application) {
        _logoutListeners.add(*application, platform::app::NativeApplication::ACTIVATE,
                             [this](const platform::events::EventPtr&) { creditService(); });
    }
    for (const auto& game : StartMenuSymbols::GAME_BUTTONS) {
        if (auto button = _logout->getChildByName(game.button)) {
            listenClick(_logoutListeners, *button,
                        [this, name = std::string(game.button)] { onRealPlay(name); });
        }
    }
}

// The game must be chosen before the switch, because the connecting splash takes its frame from
// the content id.
void StartMenuMediator::onRealPlay(const std::string& buttonName) {
    onGameChosen(buttonName);
    switchScreen(std::string(CONNECTING));
    startLobbyService();
}

// Asks for the list of machines, which urlLoader_complete_egmid picks from. No reply shows the
// connection error, whose restart button leads back to the login form.
void StartMenuMediator::startLobbyService() {
    _logger->fine("start with lobby service. EGM");
    std::weak_ptr<StartMenuMediator> weak = std::static_pointer_cast<StartMenuMediator>(shared_from_this());
    urlLoaderLS = util::LobbyServiceRequest::send(params::MobileParameter::getEGMIDRequest(),
                                                  "enumconfiguredcontentegms", _logger,
                                                  [weak](const std::optional<std::string>& reply) {
                                                      auto self = weak.lock();
                                                      if (!self) {
                                                          return;
                                                      }
                                                      if (reply) {
                                                          self->urlLoader_complete_egmid(*reply);
                                                      } else {
                                                          self->switchScreen(std::string(CONNECTION_ERROR));
                                                      }
                                                  });
}

// Picks a free machine from the list and starts the real game on it. A reply that is no JSON
// array, or one in which the draw finds no free machine, ends in the connection error.
void StartMenuMediator::urlLoader_complete_egmid(const std::string& reply) {
    _logger->fine("EGM-finished. urlLoader_complete_egmid");
    // Cleared before the pick, so a failed one does not leave the machine of an earlier game
    // behind.
    params::MobileParameter::EGMID.clear();
    const auto machine = MachinePick::pick(nlohmann::json::parse(reply, nullptr, false), *_logger);
    if (!machine) {
        switchScreen(std::string(CONNECTION_ERROR));
        return;
    }
    params::MobileParameter::EGMID = *machine;
    if (tracker) {
        tracker->trackPageView(util::PiwikTracker::REALMODE);
    }
    // Must precede the next call, which derives both running flags from it.
    params::MobileParameter::REALPLAY = true;
    startLoadingFrameworkGame();
}

// Passes the reply to the offer together with the present time and the moment that
// onGlobalFreespinClose stored. The lobby does not wait for the picture requested here; until it
// has arrived, the deposit panel uses a built-in banner.
void StartMenuMediator::decideFreeSpinOffer(const nlohmann::json& reply) {
    const auto warnings = _offer.decide(reply, platform::loop::CurrentScheduler::get().epochMs(),
                                        localStorage().GlobalFreespin(), params::MobileParameter::CULTUR_CODE,
                                        params::MobileParameter::DEVELOPER_MODE);
    for (const auto& warning : warnings) {
        _logger->warning(warning);
    }
    if (_offer.linkFreeSpinPicture()) {
        loadFreeSpinPicture(*_offer.linkFreeSpinPicture());
    }
}

// Fetches the offer's picture. A failed request changes nothing on screen.
void StartMenuMediator::loadFreeSpinPicture(const std::string& address) {
    std::weak_ptr<StartMenuMediator> weak = std::static_pointer_cast<StartMenuMediator>(shared_from_this());
    urlLoaderPicture =
        util::LobbyServiceRequest::send(params::LobbyRequest(address, false), "freeSpinPicture", _logger,
                                        [weak](const std::optional<std::string>& body) {
                                            auto self = weak.lock();
                                            if (self && body) {
                                                self->onCompleteScreen(*body);
                                            }
                                        });
}

// Decodes the fetched bytes and keeps the picture for showDepositOffer. A panel that is already
// open is not redrawn.
void StartMenuMediator::onCompleteScreen(const std::string& bytes) {
    std::string error;
    auto picture =
        platform::display::ImageDecoder::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
    if (!picture) {
        _logger->warning("The free-spin picture is not a picture: " + error);
        return;
    }
    _globalFreeSpinImage = std::move(picture);
}

// Runs some time after the lobby was built, so it checks again that the lobby is there and which
// offer is pending. An offer dropped in the meantime is NONE and shows no panel.
void StartMenuMediator::initGlobalFreeSpin() {
    if (!_logout) {
        return;
    }
    if (_offer.hasGlobalFreeSpins() == FreeSpinOffer::BIRTHDAY) {
        auto panel = child<DisplayObjectContainer>(_logout.get(), "birthdayFreeSpinPanel");
        if (!panel) {
            return;
        }
        panel->setVisible(true);
        for (const char* button : {"closeBtn", "noBtn"}) {
            if (auto target = panel->getChildByName(button)) {
                listenClick(_logoutListeners, *target, [this] { onBirthdayGlobalFreespinClose(); });
            }
        }
        if (auto yes = panel->getChildByName("yesBtn")) {
            listenClick(_logoutListeners, *yes, [this] { onActivateBirthdayGlobalFreespins(); });
        }
    } else if (_offer.hasGlobalFreeSpins() == FreeSpinOffer::DEPOSIT) {
        if (auto panel = child<DisplayObjectContainer>(_logout.get(), "freeSpinPanel")) {
            showDepositOffer(*panel);
        }
    }
}

// Fills the deposit panel with texts and a picture, then makes it visible and wires it. The loaded
// picture is preferred; without it the clip shows the banner frame of the player's culture.
void StartMenuMediator::showDepositOffer(DisplayObjectContainer& panel) {
    const auto& culture = params::MobileParameter::CULTUR_CODE;
    auto image = child<MovieClip>(&panel, "FreeSpinImage");
    if (image && _globalFreeSpinImage) {
        image->gotoAndStop(FREE_SPIN_IMAGE_LOADED_FRAME);
        auto bitmap = std::make_shared<platform::display::Bitmap>(_globalFreeSpinImage, true);
        // Each side is scaled on its own to fill the fixed area: a picture half as wide as the
        // area gets a horizontal scale of 2. The lower bound of 1 keeps a picture without width
        // from dividing by zero.
        bitmap->setScaleX(FREE_SPIN_IMAGE_WIDTH / std::max(1, _globalFreeSpinImage->width()));
        bitmap->setScaleY(FREE_SPIN_IMAGE_HEIGHT / std::max(1, _globalFreeSpinImage->height()));
        image->addChild(bitmap);
    } else if (image) {
        image->gotoAndStop(FreeSpinOffer::bannerFrame(culture));
    }
    if (auto header = child<TextField>(&panel, "FreeSpinHeaderTxt")) {
        header->setText(FreeSpinOffer::headerText(culture));
    }
    if (auto info = child<TextField>(&panel, "FreeSpinInfoTxt")) {
        info->setText(FreeSpinOffer::infoText(culture, _offer.minimalDeposit(), _offer.freeSpins()));
    }
    // Shown only after the texts are set, so the symbol's own texts are not seen.
    panel.setVisible(true);
    if (auto close = panel.getChildByName("closeBtn")) {
        listenClick(_logoutListeners, *close, [this] { onGlobalFreespinClose(); });
    }
    // The picture answers to the press itself, while the close button waits for a full click.
    if (image) {
        _logoutListeners.add(*image, platform::input::MouseEvent::MOUSE_DOWN,
                             [this](const platform::events::EventPtr&) { onGlobalFreespinClick(); });
    }
}

// Declining stores nothing, so the next login reply may bring the offer again; until then a
// rebuilt lobby does not show it.
void StartMenuMediator::onBirthdayGlobalFreespinClose() {
    hideLobbyPanel("birthdayFreeSpinPanel");
    _offer.drop();
}

// Accepts the birthday offer by calling its address. The offer is dropped last because the address
// is read from it.
void StartMenuMediator::onActivateBirthdayGlobalFreespins() {
    if (_logout && _offer.linkToBirthdayFreeSpins()) {
        // The reply is not read; a failure is only logged, and the panel closes either way.
        std::weak_ptr<logging::Logger> logger = _logger;
        urlLoaderBirthday = util::LobbyServiceRequest::send(
            params::LobbyRequest(*_offer.linkToBirthdayFreeSpins(), true), "birthdayFreeSpin", _logger,
            [logger](const std::optional<std::string>& reply) {
                if (auto log = logger.lock(); log && reply) {
                    log->fine("LOGIN - urlLoader_completeBirthdayFreeSpin. finished");
                }
            });
        hideLobbyPanel("birthdayFreeSpinPanel");
    }
    _offer.drop();
}

// Closing the deposit offer stores the present moment, which the next decision receives. The
// birthday offer's closing has no such record.
void StartMenuMediator::onGlobalFreespinClose() {
    if (_logout) {
        hideLobbyPanel("freeSpinPanel");
        localStorage().setGlobalFreespin(platform::loop::CurrentScheduler::get().epochMs());
    }
    _offer.drop();
}

// Opens the deposit page in the browser. Unlike closing the panel, this stores no moment.
void StartMenuMediator::onGlobalFreespinClick() {
    if (_logout && _offer.hasGlobalFreeSpins() == FreeSpinOffer::DEPOSIT && _offer.linkToFreeFreeSpins()) {
        openInBrowser(*_offer.linkToFreeFreeSpins());
        hideLobbyPanel("freeSpinPanel");
    }
    _offer.drop();
}

// With no lobby up, or no such panel in it, there is nothing to hide.
void StartMenuMediator::hideLobbyPanel(const char* panel) {
    if (auto object = _logout ? _logout->getChildByName(panel) : nullptr) {
        object->setVisible(false);
    }
}

// Writes a credit into the lobby with two decimals: 1234.5 becomes "Credit: 1,234.50". It does not
// change the record; keepCredit does that.
void StartMenuMediator::showCredit(double credit) {
    if (!std::isfinite(credit)) {
        _logger->warning("A credit that is no finite number is not shown");
        return;
    }
    if (auto text = child<TextField>(_logout.get(), "userCreditTxt")) {
        text->setText("Credit: " + numberFormat(credit, 2, true, false));
    }
}

// Puts a credit into the user record and tells whether it did. False means that there is no record
// or that the number is not finite, and the former credit then stands.
bool StartMenuMediator::keepCredit(double credit) {
    if (!_user) {
        return false;
    }
    if (!std::isfinite(credit)) {
        _logger->warning("A credit that is no finite number is ignored; the last one is kept");
        return false;
    }
    _user->setCredit(credit);
    return true;
}

// Asks for the current credit of this session. If no reply comes, the credit on screen simply
// stays.
void StartMenuMediator::creditService() {
    std::weak_ptr<StartMenuMediator> weak = std::static_pointer_cast<StartMenuMediator>(shared_from_this());
    urlLoaderCredit = util::LobbyServiceRequest::send(
        params::MobileParameter::getCreditRequest(params::MobileParameter::SESSIONID.value_or("")),
        "currentCredits", _logger, [weak](const std::optional<std::string>& reply) {
            if (auto self = weak.lock(); self && reply) {
                self->urlLoader_credit(*reply);
            }
        });
}

// The lobby may have gone while the request ran; the reply is then dropped. The body must be a
// bare JSON number such as 12.5, and text that does not parse counts as none.
void StartMenuMediator::urlLoader_credit(const std::string& reply) {
    if (!_logout || reply.empty()) {
        return;
    }
    const auto credit = nlohmann::json::parse(reply, nullptr, false);
    // The record keeps the refreshed credit, so that the next lobby shows it too.
    if (credit.is_number() && keepCredit(credit.get<double>())) {
        showCredit(_user->Credit());
    }
}

// Formats a number with grouped thousands. The value is turned into one row of digits whose last
// maxDecimals are the fraction: 1234.5 with two decimals is 123450, split into 1234 and 50, giving
// "1,234.50". Halves round upwards, so -0.125 gives "-0.12". A value that is not finite gives an
// empty text.
std::string StartMenuMediator::numberFormat(double value, int maxDecimals, bool forceDecimals, bool siStyle) {
    if (!std::isfinite(value)) {
        return "";
    }
    // The splitting below counts digits with this number, so it must not be negative.
    maxDecimals = std::clamp(maxDecimals, 0, 17);
    const double scale = std::pow(10.0, maxDecimals);
    // Scaled and rounded, the value's digits with the last maxDecimals of them the fraction.
    std::string digits;
    bool negative = false;
    // Below this bound the scaled value fits a 64-bit integer, so its digits can be taken from
    // one.
    if (std::fabs(value) * scale < 9e18) {
        const double rounded = std::floor(value * scale + 0.5);
        // The sign is taken after rounding: -0.001 with two decimals rounds to 0 and is shown
        // without a minus.
        negative = rounded < 0;
        digits = std::to_string(static_cast<unsigned long long>(std::fabs(rounded)));
    } else {
        // So large that the value is a whole number already: its shortest decimal form, written out.
        negative = value < 0;
        // Enough room: the shortest form of a double has at most 17 digits, a point and an
        // exponent such as e+308.
        char buffer[32];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
        const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
        const auto exponentAt = scientific.find('e');
        // Keeps the digits before the exponent and leaves out the point: 1.5e+20 gives 15.
        for (char c : scientific.substr(0, exponentAt)) {
            if (c != '.') {
                digits += c;
            }
        }
        // The text behind the e begins with a sign, which stoi accepts.
        const int exponent = std::stoi(std::string(scientific.substr(exponentAt + 1)));
        // Fills up to the full row of digits. For 1.5e+20 with two decimals that is 20 + 1 + 2 =
        // 23 digits, so 21 zeros follow 15. In this branch the row has at least 19 places and the
        // digits are at most 17, so the difference cannot fall below zero.
        digits.append(static_cast<std::size_t>(exponent + 1 + maxDecimals) - digits.size(), '0');
    }
    // Small values need leading zeros so that one digit is left before the decimal mark: 0.05 is
    // 5, becomes 005 and splits into 0 and 05.
    if (digits.size() <= static_cast<std::size_t>(maxDecimals)) {
        digits.insert(0, static_cast<std::size_t>(maxDecimals) + 1 - digits.size(), '0');
    }
    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(maxDecimals));
    std::string fraction = digits.substr(integer.size());
    // Without forced decimals, trailing zeros go: 12.50 becomes 12.5, and 12.00 becomes 12 without
    // a decimal mark.
    if (!forceDecimals) {
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
    }
    // siStyle swaps the two marks: 1.234,50 instead of 1,234.50.
    const char group = siStyle ? '.' : ',';
    const char decimal = siStyle ? ',' : '.';
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping above 0 keeps a mark from leading the number.
    for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) {
        integer.insert(static_cast<std::size_t>(at), 1, group);
    }
    return (negative ? "-" : "") + integer + (fraction.empty() ? "" : std::string(1, decimal) + fraction);
}

// Chooses a game by its content id instead of by a button. An unknown id gives false and changes
// nothing.
bool StartMenuMediator::chooseGame(const std::string& contentId) {
    const auto game =
        std::find_if(StartMenuSymbols::GAME_BUTTONS.begin(), StartMenuSymbols::GAME_BUTTONS.end(),
                     [&](const auto& button) { return contentId == button.contentId; });
    if (game == StartMenuSymbols::GAME_BUTTONS.end()) {
        return false;
    }
    onGameChosen(game->button);
    // A splash that shows the game being opened shows this one now.
    if (_splashScreen && _splashScreen->currentFrame() != 1) {
        _splashScreen->gotoAndStop(game->splashFrame);
    }
    return true;
}

// Sets the content id and the class of the game behind a button, always both together. A name that
// no game has leaves the former choice in place.
void StartMenuMediator::onGameChosen(const std::string& buttonName) {
    for (const auto& game : StartMenuSymbols::GAME_BUTTONS) {
        if (buttonName == game.button) {
            params::MobileParameter::CONTENT_ID = game.contentId;
            params::MobileParameter::GAME_CLASS_Name = game.gameClass;
        }
    }
}

// Hands over to the host to load the chosen game. REALPLAY and the game must be set before. The
// two flags it sets are opposites and decide where setUserCredit puts the credit that the game
// reports.
void StartMenuMediator::startLoadingFrameworkGame() {
    _realGameIsOn = params::MobileParameter::REALPLAY;
    _funGameIsOn = !params::MobileParameter::REALPLAY;
    sendToHost(events::MobileEvent::DO_RESET,
               std::make_shared<platform::Text>(events::MobileEvent::FINISHED_LOG_PROCESS));
}

// Forgets the session on this device and resets the host; no logout request is sent to the
// service. The user record is not touched here, since buildLogin reads it anew.
void StartMenuMediator::localLogout() {
    params::MobileParameter::REALPLAY = false;
    params::MobileParameter::SESSIONID = std::nullopt;
    params::MobileParameter::USERID = std::nullopt;
    _realGameIsOn = false;
    _funGameIsOn = false;
    sendToHost(events::MobileEvent::DO_RESET);
}

// The host is reached through events dispatched on the mediator itself, so it has to listen there.
// The payload may be null.
void StartMenuMediator::sendToHost(const std::string& type, platform::ObjectPtr payload) {
    dispatchEvent(std::make_shared<events::MobileEvent>(type, std::move(payload), true));
}

// Made at the first use and kept from then on, so all callers work on the same storage object.
data::EncryptedStorage& StartMenuMediator::localStorage() {
    if (!_localStorage) {
        _localStorage = std::make_unique<data::EncryptedStorage>();
    }
    return *_localStorage;
}

// Ties a click handler to a group of subscriptions. The handlers capture the mediator as a plain
// pointer, so the group must be one that is cleared with its screen and does not outlive the
// mediator.
void StartMenuMediator::listenClick(platform::events::Subscriptions& subscriptions, DisplayObject& target,
                                    std::function<void()> onClick) {
    subscriptions.add(target, platform::input::MouseEvent::CLICK,
                      [onClick = std::move(onClick)](const platform::events::EventPtr&) { onClick(); });
}

} // namespace mobile::view
