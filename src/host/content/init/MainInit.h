#pragma once

#include "comm/client/transport/TransportServiceInfo.h"
#include "foundation/logging/IPropertyChangeListener.h"
#include "foundation/params/StartParameters.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "host/content/init/FormsHost.h"
#include "host/content/init/GameRootClasses.h"
#include "host/content/init/IInitContent.h"
#include "host/content/init/LaunchContentEvent.h"
#include "host/content/init/LoadContentEvent.h"
#include "host/content/init/StartupTextKinolet.h"
#include "host/content/init/ToolbarHost.h"
#include "mvc/online/mvc/client/FrameworkFactories.h"
#include "platform/app/BrowserOpener.h"
#include "platform/events/EventDispatcher.h"
#include "platform/load/TextLoader.h"
#include "platform/loop/TimerQueue.h"
#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace forms::winform {
class WinForm;
}
namespace client::interfaces::gui {
class IGuiServices;
}

namespace content::init {

class InitMovie;
class InitContent;

// Drives one game start: makes the placeholder current, reads the logging configuration, then
// takes the start parameters, loads and compiles the protocol schema and creates and starts the
// init session. On "loadContent" it creates the game named by GAME_CLASS_Name, equips, starts and
// shows it, handles the running game's events and tears it all down at the next reset. A failed
// load, and a start that does not reach "loadContent" in time, end on a fatal-error form whose
// button ends the app.
class MainInit : public logging::IPropertyChangeListener, public std::enable_shared_from_this<MainInit> {
public:
    static constexpr int RequiredMajorVersion = 9;
    static constexpr int RequiredMinorVersion = 0;
    static constexpr double RequiredBuildNumber = 0;
    static inline const std::string SHEMA_NAME = "dorazoduvere.xsd";
    static inline const std::string SHEMA_PACKAGE = "net.lumora.online.client.interfaces.models";
    static inline const std::string HTTP_GAME_PATH = "/rgs/QxRgs/GameApi/Service/";
    static inline const std::string DEFAULT_LOG_CONF_FILE = "init/logging.xml";
    static inline const std::string LOADING_ERROR_TITLE = "LOADING ERROR";
    static inline const std::string LOADING_ERROR_TEXT =
        "A loading problem occured. Please, try again later!";
    static inline const std::string CONNECTION_ERROR_TITLE = "CONNECTION ERROR";
    static inline const std::string CONNECTION_ERROR_TEXT = "A problem occured. Please, try again later!";
    static constexpr double KEEP_ALIVE_MS = 420000;
    // How long a start may take from the construction to "loadContent"; the start parameter
    // "StartTimeoutMs" names another.
    static constexpr double START_TIMEOUT_MS = 30000;
    static inline const std::string GAME_MEDIATOR_ID = "GameMediatorID";
    static inline const std::string DEFAULT_POSSIBLE_BETS = "0|1|3|5|6|8|10";
    static constexpr double TOOLBAR_BAND = 25;
    static inline const std::string CONFIGURATION_ERROR_TITLE = "CONFIGURATION ERROR";
    static inline const std::string CONFIGURATION_ERROR_TEXT = "Content configuration error";
    static inline const std::string LOGGER_NAME = "net.lumora.online.content.init.MainInit";
    static inline const std::string CONNECTION_LOST = "The game connection was lost";

    // How the cashier page is opened; tests put in their own, the app starts the browser.
    static inline platform::app::BrowserOpener::Launcher launchBrowser;

    static std::shared_ptr<MainInit> create(const std::shared_ptr<InitMovie>& hostMovie,
                                            const std::shared_ptr<StartupTextKinolet>& placeholder,
                                            const std::shared_ptr<params::StartParameters>& pageParameters);
    ~MainInit() override;

    void onPropertyRead(const logging::events::PropertyChangeEvent& event) override;
    void onPropertyReadingError(const platform::events::EventPtr& event) override;
    void onPropertySecurityError(const platform::events::EventPtr& event) override;

    // Takes the start parameters and requests the schema; any failure ends on the loading form.
    void startAppl();
    void setServerVersion(const std::string& version);
    // Names the hosting page's window; without a hosting page nothing happens.
    static void setPageTitle(const std::optional<std::string>& title);
    // The address with the client version appended, so that a cache never hands out another's.
    static platform::net::UrlRequest getURLRequest(const std::string& url);
    std::shared_ptr<IInitContent> CurrentInitContent() const { return _initContent2; }
    // Creates the init session, or takes the existing one, and starts it once per driver.
    void initFirstContent();
    // With the menu toolbar built and the schema compiled, the init session starts.
    void chechLoadingState();
    void loadCommunicationShema();

    // Creates and equips the game of the event's launch, once per start.
    void loadVexel(const std::shared_ptr<LoadContentEvent>& event);
    void gameLoaded();
    // The held opener of a second content, or a new one on the running game's services.
    std::shared_ptr<InitManager> createInitManager();
    // A running game asks for another content in its place: a new game session opens on the
    // game's connection, and its "loadContent" makes the game again.
    void launchNewContent(const LaunchContentEvent& event);
    // A content delivered as a loaded application becomes the current game and is equipped; the
    // holder moves out of sight until the content is configured.
    void contentComplete(const GameRootClasses::Root& application);
    void addNewContentEventListeners(const GameRootClasses::Root& rootClip);
    void initContent(const std::shared_ptr<client::interfaces::service::IServiceFactory>& serviceFactory,
                     const client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr& launch);
    void configureGuiServices();
    std::map<std::string, std::string> getButtonLabelsMap() const;
    void loadGlobalConfiguration();
    void
    createMvcFramework(const std::shared_ptr<online::mvc::client::interfaces::content::IContent>& content,
                       const std::shared_ptr<client::interfaces::service::IServiceFactory>& serviceFactory);
    void contentConfigurationReceived(const platform::events::EventPtr& event);
    // Stretches the game to the stage less the toolbar bands; gives the vertical scale.
    double scaleContent(const std::shared_ptr<platform::display::DisplayObject>& rootClip);
    void showContent();

    // The host's dispatcher of the init session's, the game's and the game transport's events.
    void eventHandler(const platform::events::EventPtr& event);
    void onKeepAliveHandler();
    void handleShowMessageReceived(const platform::events::EventPtr& event);
    void messageConfiguration(const platform::events::EventPtr& event,
                              const client::interfaces::gui::ConfigFormModelPtr& dialogRequest) const;
    // Logs the pressed button; the cashier button opens the cashier page.
    void messageClosedHandler(const std::optional<std::string>& pressedButton);
    // The last disconnect dialog, whose button ends the app: in the shell's message box of its
    // own, so that no popup of the game can hide it; on the game's without a shell.
    void closeBrowserWindow();
    void transportTimeHandler(const platform::events::EventPtr& event);
    void setFullScreen(const platform::events::EventPtr& event);
    void notifyCloseOnContent();
    std::string getTranslations(const std::string& key, const std::string& className = "baseContent") const;
    void savePermanentLogin(const std::string& username, const std::string& loginId);
    void readPermanentLogin();
    void setViewRectDimensions(double width, double height);

    // The teardown the host runs before it builds the next driver; safe in any state and again.
    virtual void resetMainInit();
    void unloadContent();
    // Switches a running autoplay of the game off.
    virtual void stopAutoStart();
    // Flips the sound; without a game, through the shell's global volume.
    virtual void onToggleSound();

    void showFatalErrorForm(const std::string& title, const std::string& text);
    // Centres the clip on the stage, by the form's visible frame when asked.
    static void placeAtCenter(const std::shared_ptr<platform::display::DisplayObject>& clip,
                              bool usePredefinedSettings, bool useVisibleFormDims);

    // Read by the game creation that follows the init session.
    const std::string& logConfFile() const { return _logConfFile; }
    const std::shared_ptr<client::transport::TransportServiceInfo>& transportData() const {
        return _transportData;
    }
    double contentId() const { return _contentId; }
    double configuredContentId() const { return _configuredContentId; }
    double configuredContentGroupId() const { return _configuredContentGroupId; }
    double egmId() const { return _egmId; }
    double tournamentId() const { return _tournamentId; }
    const std::optional<std::string>& positionId() const { return _positionId; }
    const std::optional<std::string>& loginId() const { return _loginId; }
    const std::string& serverVersion() const { return _serverVersion; }
    const std::shared_ptr<forms::winform::WinForm>& fatalErrorForm() const { return _fatalErrorForm; }
    const online::mvc::client::FrameworkFactories& frameworkFactories() const { return _factories; }
    const std::shared_ptr<client::interfaces::gui::IGuiServices>& hostGuiServices() const {
        return guiServices;
    }
    bool keepAliveRunning() const { return _keepAliveTimer != 0; }
    ToolbarHost& toolbars() { return *_toolbars; }
    FormsHost& forms() { return *_forms; }
    bool gameShown() const { return _gameShown; }

protected:
    MainInit(const std::shared_ptr<InitMovie>& hostMovie,
             const std::shared_ptr<params::StartParameters>& pageParameters);
    // The construction steps that need the driver to be shared already.
    void start(const std::shared_ptr<StartupTextKinolet>& placeholder);

private:
    void readStartParameters();
    void startWatchdog();
    void stopWatchdog();
    // The start cannot go on: the first such end stops the watchdog and, unless the player already
    // reads a message of the session's own, shows the connection-error form. Nothing follows it.
    void startFailed(const std::string& reason, bool messageShown = false);
    void loginUserCompleted(const platform::events::EventPtr& event);
    void cashInResponseReceived(const platform::events::EventPtr& event);
    void moneyInfoChanged(const platform::events::EventPtr& event);
    void onDisconnection();
    void contentIsConfigured(const platform::events::EventPtr& event);
    // A host dialog: transparent stage lock and the game's rotation, on the game's GUI services.
    client::interfaces::gui::ConfigFormModelPtr hostDialog(const std::string& title,
                                                           const std::string& message, int messageType,
                                                           int optionType, int level) const;
    int showOnGameGui(const client::interfaces::gui::ConfigFormModelPtr& request);
    std::shared_ptr<platform::display::DisplayObjectContainer> contentHolder() const;
    client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr launchConfiguration() const;
    void xsdLoaded();
    void loadingError(const platform::events::EventPtr& event);
    void securityError(const platform::events::EventPtr& event);
    // The parameter's text when present, that is not missing and not "undefined".
    std::optional<std::string> present(const std::string& key, bool decoded = true) const;

    std::weak_ptr<InitMovie> _initClip_mc;
    std::shared_ptr<params::StartParameters> _pageParameters;
    std::string _logConfFile;
    std::shared_ptr<forms::winform::WinForm> _fatalErrorForm;
    std::shared_ptr<platform::load::TextLoader> _shemaLoader;
    platform::events::Subscriptions _loaderListeners;
    platform::events::Subscriptions _initContentListeners;
    // The init session as the forms' requests need it; none before it exists or for a stand-in.
    std::shared_ptr<InitContent> initSession() const;
    void makeForms();

    std::shared_ptr<client::transport::TransportServiceInfo> _transportData;
    double _contentId = 0;
    double _configuredContentId = 0;
    double _configuredContentGroupId = -1;
    double _egmId = -1;
    double _tournamentId = -1;
    std::optional<std::string> _positionId;
    std::optional<std::string> _loginId;
    std::string _userName;
    std::shared_ptr<IInitContent> _initContent2;
    std::string _serverVersion;
    platform::loop::TimerId _keepAliveTimer = 0;
    platform::loop::TimerId _startWatchdog = 0;
    std::shared_ptr<client::interfaces::gui::IGuiServices> guiServices;
    online::mvc::client::FrameworkFactories _factories;
    GameRootClasses::Root _gameRoot;
    // What equipping attached and the teardown removes.
    platform::events::Subscriptions _gameListeners;
    // The three configuration listeners on the GUI services, which outlive the teardown.
    platform::events::Subscriptions _configurationListeners;
    platform::events::Subscriptions _transportTimeListeners;
    platform::events::Subscriptions _dialogListeners;
    // The desktop toolbars; nothing on the phone builds them, so their operations find none.
    std::unique_ptr<ToolbarHost> _toolbars;
    // The desktop forms, whose requests go to the init session.
    std::unique_ptr<FormsHost> _forms;
    std::shared_ptr<const std::function<void(const platform::events::EventPtr&)>> _depositCallback;
    std::shared_ptr<const std::function<void(const platform::events::EventPtr&)>> _fullScreenCallback;
    bool _menuToolbarLoaded = false;
    bool _shemaCompiled = false;
    bool _initStarted = false;
    bool _gameShown = false;
    bool _tornDown = false;
    bool _startEnded = false;
    std::shared_ptr<InitManager> _initManager;
    platform::events::Subscriptions _initManagerListeners;
    bool _launchNewContent = false;
};

} // namespace content::init
