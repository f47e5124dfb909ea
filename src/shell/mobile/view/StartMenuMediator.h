#pragma once

#include "host/content/init/IShellServices.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpExchange.h"
#include "shell/mobile/data/EncryptedStorage.h"
#include "shell/mobile/model/User.h"
#include "shell/mobile/view/FreeSpinOffer.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace logging {
class Logger;
}
namespace mobile::util {
class PiwikTracker;
}
namespace mobile::mobile {
class MobileActionMobileLogin;
}

namespace mobile::view {

// The start menu: one container for the life of the app that shows one screen at a time over
// the game (Login, the lobby, the fun game list or a splash), can dim it with the mist, carries
// the sound button on the lobby and the fun list, and asks the host for resets and game starts
// with bubbling events.
class StartMenuMediator : public content::init::IStartMenu {
    struct Key {};

public:
    static constexpr const char* LOGOUT = "Logout";
    static constexpr const char* LOGOUT_DONE = "Logout has done from user";
    static constexpr const char* SELECT_FUN_GAME = "Select Fun Game";
    static constexpr const char* CONNECTING = "Connecting";
    static constexpr const char* LOGGING_IN = "Logging in";
    static constexpr const char* LOGIN_ERROR = "Login Error";

    static constexpr const char* DEFAULT_USERNAME = "E-Mail";
    // The password field's placeholder; a setting.
    static inline std::string DEFAULT_PWD = "12345678";
    static constexpr std::uint32_t white = 0xFFFFFF;
    static constexpr std::uint32_t red = 0xFF0000;
    static constexpr int SOUND_ON_BUTTON_TARGET_FRAME = 5;
    static constexpr int SOUND_OFF_BUTTON_TARGET_FRAME = 1;
    static constexpr int FPS = 30;
    // How long after the lobby is built a pending free-spin offer shows, in seconds.
    static constexpr double FREE_SPIN_DELAY = 1.5;
    static constexpr double FREE_SPIN_IMAGE_WIDTH = 358.7;
    static constexpr double FREE_SPIN_IMAGE_HEIGHT = 328.1;
    static constexpr int FREE_SPIN_IMAGE_LOADED_FRAME = 5;

    // -1: no screen or the fun game list; 0: a splash; 1: the Login screen or the lobby.
    static inline int STATE = -1;
    // The last of "Login", "Logout" and "Select Fun Game" that was built.
    static inline std::optional<std::string> lastScreenType;

    // The gaming regulator's site and the responsible-gaming help page; settings.
    static inline std::string REGULATOR_SITE = "https://www.gaming-regulator.example/";
    static inline std::string HELP_PAGE = "https://www.gambling-help.example/";
    // Opens a page in the device browser, for the start menu and the update screen alike; a
    // setting, so that a test sees the address.
    static inline std::function<void(const std::string& url)> openPage;

    // The running application, whose activation refreshes the lobby's credit; set by the main
    // class for its life.
    static inline platform::events::EventDispatcher* application = nullptr;

    // The one start menu, made on the first call.
    static std::shared_ptr<StartMenuMediator> init();
    explicit StartMenuMediator(Key);
    ~StartMenuMediator() override;

    void switchScreen(const std::optional<std::string>& type = std::nullopt) override;
    // The running game's credit, in points.
    void setUserCredit(double credit) override;
    void setGameActive(bool active) override;
    void switchMist(bool on) override;
    bool chooseGame(const std::string& contentId) override;

    // At the end of the app's loop: every screen goes and no request or tracking call is left
    // waiting on the loop.
    void shutDown();

    std::shared_ptr<platform::display::DisplayObjectContainer> login() const { return _login; }
    std::shared_ptr<platform::display::DisplayObjectContainer> logout() const { return _logout; }
    std::shared_ptr<platform::display::MovieClip> funGameSelectionScreen() const {
        return _funGameSelectionScreen;
    }
    std::shared_ptr<platform::display::MovieClip> splashScreen() const { return _splashScreen; }
    std::shared_ptr<platform::display::MovieClip> soundButton() const { return _soundOnFFButton; }
    std::shared_ptr<platform::display::MovieClip> mist() const { return _mist; }
    const std::shared_ptr<model::User>& user() const { return _user; }
    double currentFunCredit() const { return _currentFunCredit; }
    const FreeSpinOffer& freeSpinOffer() const { return _offer; }
    // The last deposit-offer picture that finished loading; kept for the life of the app.
    const platform::display::BitmapDataPtr& globalFreeSpinImage() const { return _globalFreeSpinImage; }
    bool gameActive() const { return _gameActive; }

    std::string className() const override { return "StartMenuMediator"; }

    // The value rounded half up to maxDecimals, its integer part grouped in threes; "," groups
    // and "." separates the fraction unless siStyle, which swaps them. Any finite value; an empty
    // text for one that is not.
    static std::string numberFormat(double value, int maxDecimals = 2, bool forceDecimals = false,
                                    bool siStyle = true);

private:
    // A fresh start menu beside the one of init(); for the tests of its screens only.
    friend struct StartMenuMediatorTestAccess;
    static std::shared_ptr<StartMenuMediator> create();

    void deleteAllScreens();
    void buildLogin();
    void buildLogout();
    void buildFunGameList();
    void buildSplash(const std::string& type);
    void initSplashScreen(bool showLoader, bool showRestart, std::uint32_t textColor, const std::string& text,
                          int frame);
    void addSoundOnOffButton(const std::shared_ptr<platform::display::DisplayObjectContainer>& screen);
    void toggleSound();
    void tweenSoundOnOffButton(bool on, double time = -1);
    void hideDeveloperBanner(platform::display::DisplayObjectContainer& screen);
    void resetFunButton();
    void initLoginPage();
    void onFieldClicked(const std::shared_ptr<platform::display::TextField>& field,
                        const std::string& placeholder, const char* errorMark);
    void onFocusOut();
    void onLoginClicked();
    void startLoginService(const std::string& userName, const std::string& password);
    void urlLoader_complete(const std::string& reply);
    void initLogoutPage();
    // A credit that is not a finite number is refused with a warning, the shown one kept.
    void showCredit(double credit);
    // Into the user record when there is one and the credit is a finite number.
    bool keepCredit(double credit);
    void decideFreeSpinOffer(const nlohmann::json& reply);
    void loadFreeSpinPicture(const std::string& address);
    void onCompleteScreen(const std::string& bytes);
    void initGlobalFreeSpin();
    void showDepositOffer(platform::display::DisplayObjectContainer& panel);
    void onBirthdayGlobalFreespinClose();
    void onActivateBirthdayGlobalFreespins();
    void onGlobalFreespinClose();
    void onGlobalFreespinClick();
    void hideLobbyPanel(const char* panel);
    void wirePage(platform::events::Subscriptions& subscriptions,
                  platform::display::DisplayObjectContainer& screen, const char* control,
                  std::function<std::optional<std::string>()> address, const char* tracked = nullptr);
    void openInBrowser(const std::string& url);
    void onRealPlay(const std::string& buttonName);
    void startLobbyService();
    void urlLoader_complete_egmid(const std::string& reply);
    void creditService();
    void urlLoader_credit(const std::string& reply);
    void onGameChosen(const std::string& buttonName);
    void startLoadingFrameworkGame();
    void localLogout();
    void sendToHost(const std::string& type, platform::ObjectPtr payload = nullptr);
    data::EncryptedStorage& localStorage();
    void listenClick(platform::events::Subscriptions& subscriptions, platform::display::DisplayObject& target,
                     std::function<void()> onClick);

    std::shared_ptr<logging::Logger> _logger;
    std::shared_ptr<platform::display::DisplayObjectContainer> _login;
    std::shared_ptr<platform::display::DisplayObjectContainer> _logout;
    std::shared_ptr<platform::display::MovieClip> _funGameSelectionScreen;
    std::shared_ptr<platform::display::MovieClip> _splashScreen;
    std::shared_ptr<platform::display::MovieClip> _soundOnFFButton;
    std::shared_ptr<platform::display::MovieClip> _mist;
    std::shared_ptr<model::User> _user;
    std::unique_ptr<data::EncryptedStorage> _localStorage;
    std::optional<std::string> _previousUserName;
    std::optional<std::string> previousUserPw;
    std::shared_ptr<platform::net::HttpExchange> urlLoaderGP;
    std::shared_ptr<platform::net::HttpExchange> urlLoaderLS;
    std::shared_ptr<platform::net::HttpExchange> urlLoaderCredit;
    std::shared_ptr<platform::net::HttpExchange> urlLoaderPicture;
    std::shared_ptr<platform::net::HttpExchange> urlLoaderBirthday;
    FreeSpinOffer _offer;
    platform::display::BitmapDataPtr _globalFreeSpinImage;
    bool _realGameIsOn = false;
    bool _funGameIsOn = false;
    bool _gameActive = false;
    double _currentFunCredit = 0;
    std::unique_ptr<util::PiwikTracker> tracker;
    std::shared_ptr<mobile::MobileActionMobileLogin> mobileAction;
    // One group per screen part, cleared when that part goes.
    platform::events::Subscriptions _loginListeners;
    platform::events::Subscriptions _logoutListeners;
    platform::events::Subscriptions _funListeners;
    platform::events::Subscriptions _splashListeners;
    platform::events::Subscriptions _soundListeners;
};

} // namespace mobile::view
