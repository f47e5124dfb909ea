#pragma once

#include "foundation/params/StartParameters.h"
#include "host/content/init/MainInit.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace content::init {

class IStartMenu;

// The host movie: one for the whole run of the app. It holds the content holder (the game goes
// there, below the start menu), the start menu above it and whatever is added later on top;
// it hears the shell's events and builds one game-start driver per game start, tearing the
// previous one down first.
class InitMovie : public platform::display::MovieClip {
public:
    using DriverClass = std::function<std::shared_ptr<MainInit>(
        const std::shared_ptr<InitMovie>&, const std::shared_ptr<StartupTextKinolet>&,
        const std::shared_ptr<params::StartParameters>&)>;
    static inline const std::string LOGGER_NAME = "net.lumora.online.live.client.content.main.Init";
    static inline const std::string ERROR_PAGE = "./ErrorPage.aspx";

    static std::shared_ptr<InitMovie> create(DriverClass mainInitInput,
                                             std::shared_ptr<params::StartParameters> paramsObj);

    static std::shared_ptr<IStartMenu> startMenu() { return _startMenu; }
    const std::shared_ptr<platform::display::MovieClip>& root_mc() const { return _root_mc; }

    void handleAction(const platform::events::EventPtr& event);
    void switchStartMenuScreen(const std::optional<std::string>& type = std::nullopt);
    void switchStartMenuMist(bool on);
    void setStartMenuUserCredit(double amount);
    void setStartMenuGameActive(bool active);
    // Always flips the sound; the argument only decides the click.
    void toggleSound(bool playBtnClickSnd = false);
    std::shared_ptr<MainInit> getMainInit() const { return _mainInit; }
    void setServerVersion(const std::string& version);
    void gameLoaded(double gameWidth, double gameHeight);
    // The hosting page reports that it closes: the current driver closes the game connection.
    void notifyOnCloseCallback();
    // Asks the hosting page to check its window size; nothing without a page.
    void checkWindowSize(const platform::events::EventPtr& event = nullptr);
    static void changeMenu(const std::optional<std::string>& type = std::nullopt);
    // A width kept for the hosting code; the app itself neither sets nor reads it.
    double StageWidth() const { return _oldStageWidth; }
    void StageWidth(double value) { _oldStageWidth = value; }

    // The runtime's version text: a platform word, a blank and four numbers joined by commas.
    static bool versionTest(const std::string& runtimeVersion);
    // The version numbers with points for commas, as the error page expects them.
    static std::string userVersion(const std::string& runtimeVersion);

    // The runtime version that the construction tests; tests put others in.
    static inline std::string runtimeVersion = platform::app::NativeApplication::RUNTIME_VERSION;
    // Where a failed version test sends the error page request (address and form fields). The
    // platform opens only http and https addresses, so by default the relative page is refused
    // and logged.
    using ErrorPageOpener =
        std::function<void(const std::string&, const std::map<std::string, std::string>&)>;
    static inline ErrorPageOpener openErrorPage;
    // Opens the page in the browser with the fields as its query.
    static void defaultErrorPage(const std::string& address,
                                 const std::map<std::string, std::string>& fields);

    std::string className() const override { return "InitMovie"; }

private:
    InitMovie(DriverClass mainInitInput, std::shared_ptr<params::StartParameters> paramsObj);
    void construct();
    void reset(const platform::ObjectPtr& payload);

    static inline std::shared_ptr<IStartMenu> _startMenu;
    DriverClass _mainInitInput;
    std::shared_ptr<params::StartParameters> _paramsObj;
    std::shared_ptr<platform::display::MovieClip> _root_mc;
    std::shared_ptr<MainInit> _mainInit;
    double _oldStageWidth = 0;
    platform::events::Subscriptions _listeners;
};

} // namespace content::init
