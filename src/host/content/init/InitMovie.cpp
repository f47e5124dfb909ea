/*
 * Builds the host's display tree, with the content holder below the start menu, and turns events
 * dispatched on the movie into calls on the menu, the sound service and the current game-start
 * driver. Construction sets up the menu, the listeners, the version test and the page callback,
 * but no driver. A driver is built in reset(), when a DO_RESET event carries the
 * FINISHED_LOG_PROCESS text, after the previous one has been torn down. Methods that use the
 * driver or the menu therefore test the pointer first. The menu pointer is static, so a newly
 * created movie replaces it for the whole program.
 */
#include "host/content/init/InitMovie.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/client/util/StrictNumber.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "host/content/init/IShellServices.h"
#include "platform/app/BrowserOpener.h"
#include "platform/app/NativeApplication.h"
#include "platform/app/PageBridge.h"
#include "platform/display/Stage.h"

#include <sstream>
#include <vector>

namespace content::init {

namespace {

// The logger is fetched on the first call and kept for the later ones.
const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger(InitMovie::LOGGER_NAME);
    return logger;
}

// An empty part in the middle is kept, a trailing one is dropped: "a,,b" gives three parts, "a,b,"
// gives two and an empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// A version number, or none when the text is not one.
std::optional<double> number(const std::string& text) {
    using client::util::StrictNumber;
    constexpr StrictNumber::Range VERSION_NUMBER = {0, StrictNumber::MAX_EXACT, false};
    return StrictNumber::parse(text, VERSION_NUMBER);
}

} // namespace

std::shared_ptr<InitMovie> InitMovie::create(DriverClass mainInitInput,
                                             std::shared_ptr<params::StartParameters> paramsObj) {
    std::shared_ptr<InitMovie> movie(new InitMovie(std::move(mainInitInput), std::move(paramsObj)));
    // The set-up cannot move into the constructor: it calls shared_from_this(), which throws until
    // a shared_ptr owns the movie.
    movie->construct();
    return movie;
}

InitMovie::InitMovie(DriverClass mainInitInput, std::shared_ptr<params::StartParameters> paramsObj)
    : _mainInitInput(std::move(mainInitInput)), _paramsObj(std::move(paramsObj)),
      _root_mc(std::make_shared<platform::display::MovieClip>()) {
    _root_mc->setName("root_mc");
}

void InitMovie::construct() {
    addChild(_root_mc);
    _startMenu = ShellServices::current().startMenu();
    if (_startMenu) {
        addChild(_startMenu);
        _startMenu->switchScreen(IStartMenu::LOGIN);
        _startMenu->setScaleX(client::util::Constants::STAGE_SCALE_X);
        _startMenu->setScaleY(client::util::Constants::STAGE_SCALE_Y);
    }
    // The movie listens to itself. This comes before the version test, so these events are still
    // handled when the construction returns early below, on a failed test or without a page.
    for (const char* type : {::events::MobileEvent::GO_TO_START_MENU, ::events::MobileEvent::DO_RESET,
                             ::events::MobileEvent::TOGGLE_SOUND, ::events::MobileEvent::ACCOUNT_CREDIT,
                             ::events::MobileEvent::GAME_ACTIVE}) {
        _listeners.add(*this, type, [this](const platform::events::EventPtr& event) { handleAction(event); });
    }
    const std::string runtime = runtimeVersion;
    if (!versionTest(runtime)) {
        std::ostringstream required;
        required << MainInit::RequiredMajorVersion << '.' << MainInit::RequiredMinorVersion << '.'
                 << MainInit::RequiredBuildNumber;
        (openErrorPage ? openErrorPage : defaultErrorPage)(ERROR_PAGE, {{"upgradeVexel", "true"},
                                                                        {"userVersion", userVersion(runtime)},
                                                                        {"requiredVersion", required.str()}});
        return;
    }
    auto& page = platform::app::PageBridge::current();
    if (!page.available()) {
        log()->warning("externalCallback not available");
        return;
    }
    // The page keeps this callback for an unknown time, so it holds only a weak pointer: it
    // neither keeps the movie alive nor touches one that is gone.
    std::weak_ptr<InitMovie> weak = std::static_pointer_cast<InitMovie>(shared_from_this());
    page.addCallback("notifyOnClose", [weak](const platform::app::PageArguments&) {
        if (auto self = weak.lock()) {
            self->notifyOnCloseCallback();
        }
        return platform::reflect::Value();
    });
}

void InitMovie::notifyOnCloseCallback() {
    if (_mainInit) {
        _mainInit->notifyCloseOnContent();
    }
}

void InitMovie::checkWindowSize(const platform::events::EventPtr&) {
    auto& page = platform::app::PageBridge::current();
    if (!page.available()) {
        return;
    }
    // A failing page call ends as a warning here, so it does not break the event dispatch that may
    // have led to this method.
    try {
        page.call("checkWindowSize", {});
    } catch (const std::exception& error) {
        log()->warning(std::string("The page cannot check its window size: ") + error.what());
    }
}

// Static, so it can be called without a movie. Unlike switchStartMenuScreen() it leaves the turn
// of the stage as it is.
void InitMovie::changeMenu(const std::optional<std::string>& type) {
    if (_startMenu) {
        _startMenu->switchScreen(type);
    }
}

// A browser opened from outside a page cannot post a form: the fields go in the query instead.
void InitMovie::defaultErrorPage(const std::string& address,
                                 const std::map<std::string, std::string>& fields) {
    // The first field is joined with '?' unless the address already has a query, the others with
    // '&'. The map sorts the fields by name, so "p.aspx" with b=2 and a=1 becomes
    // "p.aspx?a=1&b=2".
    std::string page = address;
    char separator = address.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : fields) {
        page += separator + params::MobileParameter::encodeQueryValue(name) + "=" +
                params::MobileParameter::encodeQueryValue(value);
        separator = '&';
    }
    auto opener = MainInit::launchBrowser ? platform::app::BrowserOpener(MainInit::launchBrowser)
                                          : platform::app::BrowserOpener();
    if (!opener.open(page, "_self")) {
        log()->warning("Cannot open the error page " + page);
    }
}

// Compares from the major number down, and the first number that differs decides. If 10.2 were
// required, 11,0 would pass on its major number alone and 10,1 would fail on its minor one,
// whatever the build. Fewer than three pieces, or a piece that is no number, fails the test.
bool InitMovie::versionTest(const std::string& runtimeVersion) {
    auto pieces = split(runtimeVersion, ',');
    if (pieces.size() < 3) {
        return false;
    }
    // The platform word shares the first piece with the major number: "WIN 10" is cut after its
    // blank to "10", while a plain "10" is taken whole.
    auto blank = pieces[0].find(' ');
    auto major = number(blank == std::string::npos ? pieces[0] : pieces[0].substr(blank + 1));
    auto minor = number(pieces[1]);
    // The third and fourth numbers form one decimal value, so "WIN 10,2,30,5" yields build 30.5. A
    // missing fourth number counts as 0.
    auto build = number(pieces[2] + "." + (pieces.size() > 3 ? pieces[3] : "0"));
    if (!major || !minor || !build) {
        return false;
    }
    if (*major != MainInit::RequiredMajorVersion) {
        return *major > MainInit::RequiredMajorVersion;
    }
    if (*minor != MainInit::RequiredMinorVersion) {
        return *minor > MainInit::RequiredMinorVersion;
    }
    return *build >= MainInit::RequiredBuildNumber;
}

std::string InitMovie::userVersion(const std::string& runtimeVersion) {
    auto blank = runtimeVersion.find(' ');
    std::string numbers = blank == std::string::npos ? runtimeVersion : runtimeVersion.substr(blank + 1);
    for (char& c : numbers) {
        if (c == ',') {
            c = '.';
        }
    }
    return numbers;
}

// A payload of the wrong type, or none, is tolerated: the sound is still toggled but without a
// click, the game counts as inactive, and a credit event is ignored so that the menu keeps its
// last amount.
void InitMovie::handleAction(const platform::events::EventPtr& event) {
    auto mobile = std::dynamic_pointer_cast<::events::MobileEvent>(event);
    if (!mobile) {
        return;
    }
    const auto& type = mobile->type();
    if (type == ::events::MobileEvent::GO_TO_START_MENU) {
        if (_mainInit) {
            _mainInit->stopAutoStart();
        }
        switchStartMenuScreen(IStartMenu::LAST_SCREEN);
    } else if (type == ::events::MobileEvent::DO_RESET) {
        reset(mobile->data());
    } else if (type == ::events::MobileEvent::TOGGLE_SOUND) {
        auto flag = std::dynamic_pointer_cast<platform::Flag>(mobile->data());
        toggleSound(flag && flag->value());
    } else if (type == ::events::MobileEvent::ACCOUNT_CREDIT) {
        if (auto amount = std::dynamic_pointer_cast<platform::Number>(mobile->data())) {
            setStartMenuUserCredit(amount->value());
        }
    } else if (type == ::events::MobileEvent::GAME_ACTIVE) {
        auto flag = std::dynamic_pointer_cast<platform::Flag>(mobile->data());
        setStartMenuGameActive(flag && flag->value());
    }
}

// Clears the ids of the last session first, then tears the old driver down, then builds the next
// one, so that the new driver does not start with values of the previous game.
void InitMovie::reset(const platform::ObjectPtr& payload) {
    auto& vars = client::settings::VariableHolder::getInstance();
    vars.ContentSessionId(std::nullopt);
    vars.ConfiguredContentId(-1);
    vars.loginId(std::nullopt);
    vars.initialContentId(-1);
    vars.initialConfiguredContentId(-1);
    vars.SessionId(std::nullopt);
    vars.GameId(std::nullopt);
    // A flag left by an interrupted restore would make the next game session restore a game
    // that does not exist and skip the real one.
    vars.RestoreMode(false);
    if (_mainInit) {
        logging::LogManager::getInstance().removePropertyChangeListener(_mainInit);
        ShellServices::current().sound().killAllSounds();
        // A teardown that throws is only logged, because the next start below must still go ahead.
        try {
            _mainInit->resetMainInit();
        } catch (const std::exception& error) {
            log()->warning(std::string("Teardown of the previous start failed: ") + error.what());
        }
    }
    auto text = std::dynamic_pointer_cast<platform::Text>(payload);
    // Only this payload starts a new game; with another one the reset ends after the teardown.
    // Until the factory returns, getMainInit() still gives the old driver.
    if (text && text->value() == IStartMenu::FINISHED_LOG_PROCESS && _mainInitInput) {
        auto self = std::static_pointer_cast<InitMovie>(shared_from_this());
        _mainInit = _mainInitInput(self, std::make_shared<StartupTextKinolet>(), _paramsObj);
    }
}

// A call without a type is the case where the game alone shows: the stage then gets the game's
// rotation factor. With a type the menu shows and the turn is 0.
void InitMovie::switchStartMenuScreen(const std::optional<std::string>& type) {
    if (_startMenu) {
        _startMenu->switchScreen(type);
    }
    // The start menu stands upright; a landscape game draws itself turned while it alone shows,
    // and the stage is told so, so that a desktop window can show it upright.
    if (const auto onStage = stage()) {
        onStage->setContentTurn(type ? 0 : params::MobileParameter::getRotationFactor());
    }
}

void InitMovie::switchStartMenuMist(bool on) {
    if (_startMenu) {
        _startMenu->switchMist(on);
    }
}

void InitMovie::setStartMenuUserCredit(double amount) {
    if (_startMenu) {
        _startMenu->setUserCredit(amount);
    }
}

void InitMovie::setStartMenuGameActive(bool active) {
    if (_startMenu) {
        _startMenu->setGameActive(active);
    }
}

// With a driver the switch goes through it, otherwise straight to the sound service, so the button
// also works before the first start. The click is requested after the switch.
void InitMovie::toggleSound(bool playBtnClickSnd) {
    if (_mainInit) {
        _mainInit->onToggleSound();
    } else {
        ShellServices::current().sound().toggleSound();
    }
    if (playBtnClickSnd) {
        ShellServices::current().sound().playClickSound();
    }
}

// Without a driver the version is dropped; it is not stored for a driver built later.
void InitMovie::setServerVersion(const std::string& version) {
    if (_mainInit) {
        _mainInit->setServerVersion(version);
    }
}

// Only logs the size. std::to_string writes six decimals, so 800 by 600 reads "800.000000 x
// 600.000000".
void InitMovie::gameLoaded(double gameWidth, double gameHeight) {
    log()->fine("Game loaded: " + std::to_string(gameWidth) + " x " + std::to_string(gameHeight));
}

} // namespace content::init
