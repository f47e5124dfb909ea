/*
 * Drives a game start from the start parameters to the shown game, and takes it all down again.
 * Control moves by callbacks: the read logging properties lead to the start parameters, then to
 * the protocol schema, then to the init session, whose events come in through eventHandler(). A
 * load event there creates the game root, equips it with services and listeners, and a later
 * "configured" event puts it on the stage. State is shared with the rest of the program through
 * the settings returned by holder(), so values must be written there before the step that reads
 * them. A watchdog timer bounds the wait, and the flags _initStarted, _startEnded, _gameShown and
 * _tornDown decide which late events still count.
 */
#include "host/content/init/MainInit.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportTimeEvent.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/client/util/ServerText.h"
#include "foundation/client/util/StrictNumber.h"
#include "foundation/client/util/Utils.h"
#include "foundation/client/version/VersionManager.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/HostList.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/client/interfaces/gui/event/ContentConfigurationEvent.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/services/gui/GuiServices.h"
#include "host/client/interfaces/content/Content.h"
#include "host/client/interfaces/content/betting/AsyncBettingModel.h"
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "host/content/init/ContentAddress.h"
#include "host/content/init/IShellServices.h"
#include "host/content/init/InitContent.h"
#include "host/content/init/InitManager.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/LaunchContentEvent.h"
#include "host/content/init/LoginMechanismType.h"
#include "host/content/init/ServerMessageTexts.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/content/IMvcContent.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogic.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/app/BrowserOpener.h"
#include "platform/app/PageBridge.h"
#include "platform/display/Stage.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "platform/xml/XmlParser.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/general/event/ShowMessageReceivedEvent.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"

#include <cmath>

namespace content::init {

namespace {

// The function-local static puts off the logger lookup until the first log call, so nothing is
// looked up during static initialisation.
const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger(MainInit::LOGGER_NAME);
    return logger;
}

// A parameter holding this literal text counts as not given. Both present() and the checks on the
// MobileParameter fields compare with it.
const std::string UNDEFINED = "undefined";
// The events of the init session that the game creation and the host's handlers take up.
const char* const INIT_CONTENT_EVENTS[] = {
    "loginUserCompleted", "onConnection",           "loadContent",
    "moneyInfoChanged",   "cashInResponseReceived", "HelpRequest",
    "HelpAbout",          "SoundRequest",           StartFailedEvent::START_FAILED};
// The desktop toolbar's requests of a game content; no toolbar is loaded on the phone.
const char* const TOOLBAR_REQUESTS[] = {"OnLobby", "HelpRequest", "HelpAbout", "SoundRequest", "OnRegister"};

platform::loop::Scheduler& scheduler() {
    return platform::loop::CurrentScheduler::get();
}

// One settings instance is shared by the whole program, so a value written through here is seen by
// the other users of the instance too.
client::settings::VariableHolder& holder() {
    return client::settings::VariableHolder::getInstance();
}

using client::util::StrictNumber;

// The bounds of the numbers in the start parameters, besides the ids (-1 for none, as their
// defaults are). The app's own withdraw limit is -1.
constexpr StrictNumber::Range AMOUNT = {-1, StrictNumber::MAX_EXACT};
// Zero lies in the range on purpose: it is also the port set when the address names none or the
// port text cannot be used.
constexpr StrictNumber::Range PORT = {0, 65535};
// The upper bound is the largest signed 32-bit value, so a delay accepted here still fits a 32-bit
// millisecond count.
constexpr StrictNumber::Range DELAY_MS = {0, 2147483647};
// In bits, cut to whole bytes; no cipher takes a longer key, and a longer secret would only
// slow the key exchange down.
constexpr StrictNumber::Range KEY_BITS = {8, 256, false};
// The upper bound keeps the later cast of the tournament id to std::int32_t free of overflow; -1
// stands for no tournament.
constexpr StrictNumber::Range TOURNAMENT_ID = {-1, 2147483647};

// Binds this file's logger to the strict reader, so callers give just the name, the text, the
// range and the value to fall back on. The result is a double; a caller that casts it to an
// integer relies on the range to fit the target type.
double number(std::string_view name, std::string_view text, const StrictNumber::Range& range,
              double fallback) {
    return StrictNumber::read(*log(), name, text, range, fallback);
}

} // namespace

// Construction and start are two steps because start() calls shared_from_this(), which needs a
// shared_ptr that already owns the object. Calling start() from the constructor would throw
// std::bad_weak_ptr.
std::shared_ptr<MainInit> MainInit::create(const std::shared_ptr<InitMovie>& hostMovie,
                                           const std::shared_ptr<StartupTextKinolet>& placeholder,
                                           const std::shared_ptr<params::StartParameters>& pageParameters) {
    std::shared_ptr<MainInit> driver(new MainInit(hostMovie, pageParameters));
    driver->start(placeholder);
    return driver;
}

// The hooks capture a plain this pointer, which holds as long as the toolbar and forms hosts live
// no longer than the driver; both are owned here through unique_ptr. The hooks reach _toolbars and
// _forms when they are called, not when they are made, so it does no harm that neither exists yet
// while the hooks are being filled in.
MainInit::MainInit(const std::shared_ptr<InitMovie>& hostMovie,
                   const std::shared_ptr<params::StartParameters>& pageParameters)
    : _initClip_mc(hostMovie), _pageParameters(pageParameters) {
    ToolbarHost::Hooks hooks;
    // The host movie is held weakly, so this gives null once the movie is gone; the cast of a null
    // pointer stays null.
    hooks.hostMovie = [this] {
        return std::static_pointer_cast<platform::display::DisplayObjectContainer>(_initClip_mc.lock());
    };
    // An empty optional means there is no game width yet, which is the case until a game root with
    // content exists.
    hooks.contentWidth = [this]() -> std::optional<double> {
        if (_gameRoot && _gameRoot->getContent()) {
            return _gameRoot->getContent()->getContentWidth();
        }
        return std::nullopt;
    };
    hooks.toolbarRequest = [this](const platform::events::EventPtr& event) {
        _toolbars->passOnRequest(event);
    };
    // The flag must be set before the check, because chechLoadingState() tests it.
    hooks.menuToolbarLoaded = [this] {
        _menuToolbarLoaded = true;
        chechLoadingState();
    };
    hooks.loginClick = [this](const platform::events::EventPtr&) { _forms->loginButtonClick(); };
    hooks.registerClick = [this](const platform::events::EventPtr&) { _forms->showRegistrationForm(); };
    hooks.depositClick = [this](const platform::events::EventPtr&) { _forms->showDepositForm(); };
    // The toolbars come before makeForms(), which dereferences _toolbars to hand it to the forms
    // host.
    _toolbars = std::make_unique<ToolbarHost>(std::move(hooks));
    _toolbars->showRegistrationForm = [this] { _forms->showRegistrationForm(); };
    makeForms();
}

// The forms get functions instead of the init session, because the session does not exist yet when
// the driver is constructed. The session is looked up at each call. Without one, login and logout
// requests are dropped silently, while a deposit or a registration reports false to its form.
void MainInit::makeForms() {
    FormsHost::Hooks hooks;
    hooks.gameLayer = [this] { return contentHolder(); };
    hooks.loginUser = [this](const std::string& userName, const std::string& password, bool switchDealer) {
        if (auto session = initSession()) {
            session->loginUser(userName, password, switchDealer);
        }
    };
    hooks.logoutUser = [this] {
        if (auto session = initSession()) {
            session->logoutUser();
        }
    };
    // The short circuit turns a missing session into false, the same answer as a deposit the
    // session did not take.
    hooks.addDeposit = [this](double amount) {
        auto session = initSession();
        return session && session->addDeposit(amount);
    };
    hooks.registerUser = [this](const forms::registerForm::RegistrationModel& registration) {
        auto session = initSession();
        return session && session->registerUser(registration);
    };
    // The lobby request leads nowhere in this app.
    hooks.launchLobby = [] {};
    hooks.savePermanentLogin = [this](const std::string& username, const std::string& loginId) {
        savePermanentLogin(username, loginId);
    };
    _forms = std::make_unique<FormsHost>(std::move(hooks), *_toolbars);
}

// The session may come from a replaceable factory and need not be an InitContent. The cast then
// gives null, as it does before the session is made, so callers have to test the result.
std::shared_ptr<InitContent> MainInit::initSession() const {
    return std::dynamic_pointer_cast<InitContent>(_initContent2);
}

// A driver dropped without its teardown leaves no timer behind.
MainInit::~MainInit() {
    // Both timers run callbacks that use this object through a raw pointer, so a timer left
    // running would call into freed memory.
    stopWatchdog();
    if (_keepAliveTimer != 0) {
        scheduler().cancel(_keepAliveTimer);
    }
    // The factories are destroyed here and not in resetMainInit(), which still uses the views
    // factory to remove one mediator.
    if (_factories.logicFactory) {
        _factories.logicFactory->destroy();
    }
    if (_factories.viewsFactory) {
        _factories.viewsFactory->destroy();
    }
}

// Sets the placeholder as current content and lets the logging configuration, if one is given,
// lead on: its outcome comes back through the onProperty... callbacks below. The watchdog is armed
// last on every path, so a start whose callback never comes still ends with a message.
void MainInit::start(const std::shared_ptr<StartupTextKinolet>& placeholder) {
    holder().currentContent(placeholder);
    // Registered before readProperties() is called, so that a result announced during that call is
    // not missed.
    logging::LogManager::getInstance().addPropertyChangeListener(shared_from_this());
    auto logConfFile = _pageParameters ? _pageParameters->get("LogConfFile") : std::nullopt;
    if (logConfFile && *logConfFile != UNDEFINED) {
        _logConfFile = *logConfFile;
        if (auto host = _initClip_mc.lock()) {
            host->switchStartMenuScreen(IStartMenu::LOADING);
        }
        _fatalErrorForm = std::make_shared<forms::winform::WinForm>();
        // The address is checked before anything is requested from it. A refusal takes the same
        // way as a security error and shows the connection dialog instead of the loading one.
        if (!ContentAddress::allowed(_logConfFile)) {
            log()->warning("Refused the logging configuration at " + _logConfFile);
            securityError(nullptr);
        } else {
            // An exception is only logged and does not end the start by itself; if no callback
            // follows it, the watchdog closes the wait.
            try {
                logging::LogManager::getInstance().readProperties(_logConfFile);
            } catch (const std::exception& error) {
                log()->warning(std::string("Cannot read logger properties: ") + error.what());
            }
        }
    } else {
        _logConfFile = DEFAULT_LOG_CONF_FILE;
    }
    holder().ClientVersion(client::version::VersionManager::getVersion());
    holder().connectionRetryCount(0);
    startWatchdog();
}

// This callback moves the start on to startAppl(); the two error callbacks below end in a fatal
// error dialog instead.
void MainInit::onPropertyRead(const logging::events::PropertyChangeEvent&) {
    log()->fine("Logging properties read finished.");
    startAppl();
}

void MainInit::onPropertyReadingError(const platform::events::EventPtr& event) {
    loadingError(event);
}

void MainInit::onPropertySecurityError(const platform::events::EventPtr& event) {
    securityError(event);
}

// Gives a start parameter, or nothing if there are no page parameters, the key is absent or its
// text is "undefined". An empty text is returned as present, so callers for whom empty means
// "none" must test that themselves. The comparison with "undefined" is made on the raw text,
// before unescaping.
std::optional<std::string> MainInit::present(const std::string& key, bool decoded) const {
    auto value = _pageParameters ? _pageParameters->get(key) : std::nullopt;
    if (!value || *value == UNDEFINED) {
        return std::nullopt;
    }
    return decoded ? client::util::ServerText::unescape(*value) : *value;
}

// The order is fixed: readStartParameters() writes into _transportData, and
// loadCommunicationShema() builds its address from the BaseContentPath read just before. An
// exception in either one ends in the loading error dialog.
void MainInit::startAppl() {
    try {
        logging::Logger::ContentName("INIT");
        _transportData = std::make_shared<client::transport::TransportServiceInfo>();
        readStartParameters();
        loadCommunicationShema();
    } catch (const std::exception& error) {
        log()->severe(std::string("Error initializing application: ") + error.what());
        // A start that stopped here would leave the player behind the loading screen for good.
        loadingError(nullptr);
    }
}

// Takes values from two sources, the static MobileParameter fields and the page parameters read
// through present(), and spreads them over members, the transport data and the shared settings. An
// absent page parameter mostly leaves the shared setting as it was. Numbers go through number(),
// so an unusable text gives the fallback and does not stop the start.
void MainInit::readStartParameters() {
    using params::MobileParameter;
    auto& vars = holder();
    if (auto dataServer = present("dataServer", false)) {
        // Splits "host:port", ignoring whatever follows a second colon. For "host:8080:1" the
        // colons are at 4 and 9, so the server is "host" and the port text is the 4 characters
        // "8080". Without a second colon, end is npos; the count is then huge and substr() cuts it
        // to the rest of the text.
        auto colon = dataServer->find(':');
        _transportData->server(dataServer->substr(0, colon));
        if (colon == std::string::npos) {
            _transportData->port(0);
        } else {
            auto end = dataServer->find(':', colon + 1);
            _transportData->port(static_cast<std::int32_t>(
                number("dataServer port", dataServer->substr(colon + 1, end - colon - 1), PORT, 0)));
        }
    } else {
        _transportData->server("127.0.0.1");
        _transportData->port(9999);
    }
    const auto& site = MobileParameter::DEVELOPER_MODE ? MobileParameter::TEST_SITE_HOST
                                                       : MobileParameter::OPERATOR_SITE_HOST;
    // The same address goes into the transport data and the shared settings, so readers of either
    // one reach the same endpoint.
    _transportData->url(ContentAddress::siteAddress(site) + HTTP_GAME_PATH);
    vars.HttpTransportUrl(_transportData->url());

    // One number serves as content id and as configured content id; -1 stands for an id that could
    // not be read.
    _contentId = number("CONTENT_ID", MobileParameter::CONTENT_ID, StrictNumber::ID, -1);
    _configuredContentId = _contentId;
    vars.ConfiguredContentId(_configuredContentId);

    // A user id given by the start wins over the login kept in the local store, which is read only
    // when there is none. LoginMechanism records the source next to the id, so the two must be
    // changed together.
    if (MobileParameter::USERID != UNDEFINED) {
        _loginId = MobileParameter::USERID;
        vars.LoginMechanism(std::make_shared<LoginMechanismType>(LoginMechanismType::REMOTE_LOGIN));
    } else {
        readPermanentLogin();
    }
    vars.loginId(_loginId);
    // A session id, when given, replaces the login id found above, whether that came from the user
    // id or from the store. The block therefore has to stay after both. The same text then serves
    // as login id and session id, and the mechanism becomes the remote login.
    const auto& session = MobileParameter::SESSIONID;
    if (session && *session != UNDEFINED && !session->empty()) {
        _loginId = session;
        vars.loginId(session);
        vars.SessionId(session);
        vars.LoginMechanism(std::make_shared<LoginMechanismType>(LoginMechanismType::REMOTE_LOGIN));
    }
    if (auto value = present("ExtGameId"); value && !value->empty()) {
        vars.ExternalGameId(value);
    }
    if (auto value = present("userName")) {
        _userName = *value;
        vars.username(value);
    }
    // Absent, empty and unusable texts all give 2000 ms; "500" gives 500. The emptiness test keeps
    // an empty value from reaching the number reader.
    auto interval = present("AsyncBetInterval");
    vars.asyncBetSendingInterval(
        interval && !interval->empty() ? number("AsyncBetInterval", *interval, DELAY_MS, 2000) : 2000);
    if (auto value = present("SelfExclusion")) {
        vars.SelfExclusionURL(value);
    }
    if (auto value = present("HistoryPage")) {
        vars.HistoryURL(value);
    }
    // A fraction is cut off, so 128.9 becomes 128. The current setting is the fallback, which
    // leaves the key size unchanged if the text cannot be used.
    if (auto value = present("CryptoKeySize")) {
        vars.cryptoKeySize(static_cast<std::int32_t>(
            std::trunc(number("CryptoKeySize", *value, KEY_BITS, vars.cryptoKeySize()))));
    }
    if (auto value = present("BaseContentPath")) {
        vars.BaseContentPath(value);
    }
    vars.DemoPlay(!MobileParameter::REALPLAY);
    if (auto value = present("DemoGameWithdrawAmountLimit")) {
        vars.DemoGameWithdrawAmountLimit(
            number("DemoGameWithdrawAmountLimit", *value, AMOUNT, vars.DemoGameWithdrawAmountLimit()));
    }
    if (auto value = present("ClientHostName")) {
        vars.clientHostname(value);
    }
    if (auto value = present("CashierLink")) {
        vars.cashierLink(value);
    }
    if (auto value = present("initContentId")) {
        vars.initialContentId(number("initContentId", *value, StrictNumber::ID, vars.initialContentId()));
    }
    auto group = present("configuredContentGroupId", false);
    _configuredContentGroupId = group ? number("configuredContentGroupId", *group, StrictNumber::ID, -1) : -1;
    if (auto value = present("initConfiguredContentId")) {
        vars.initialConfiguredContentId(
            number("initConfiguredContentId", *value, StrictNumber::ID, vars.initialConfiguredContentId()));
    }
    const auto& egm = MobileParameter::EGMID;
    // An absent or empty machine id is an ordinary case and gives -1 without going through the
    // reader.
    _egmId = egm != UNDEFINED && !egm.empty() ? number("EGMID", egm, StrictNumber::ID, -1) : -1;
    _tournamentId = -1;
    if (auto value = present("TournamentId"); value && !value->empty()) {
        // Read without a fallback, so a refused text yields nothing: _tournamentId stays at -1 and
        // the shared TournamentId is not touched.
        if (auto tournament = StrictNumber::read(*log(), "TournamentId", *value, TOURNAMENT_ID)) {
            _tournamentId = *tournament;
            vars.TournamentId(static_cast<std::int32_t>(_tournamentId));
        }
    }
    // An empty position is turned into none, so one test on _positionId is enough for code that
    // wants to know whether a seat was asked for.
    auto position = present("PositionId");
    _positionId = position && !position->empty() ? position : std::nullopt;
    // Written after readPermanentLogin() may have set the same flag, so REALPLAY decides the final
    // value.
    vars.PlayForFun(!MobileParameter::REALPLAY);
    if (auto value = present("AboutUrl")) {
        vars.AboutURL(value);
    }
    if (MobileParameter::CULTUR_CODE != UNDEFINED) {
        vars.Language(MobileParameter::CULTUR_CODE);
    }
}

// Starts loading the schema; the answer arrives in xsdLoaded() or in one of the two error
// handlers. Path and file name are joined without a separator, so BaseContentPath has to end with
// its own: "content/" works, "content" would run into the file name. With no base path the bare
// file name is used.
void MainInit::loadCommunicationShema() {
    const std::string address = holder().BaseContentPath().value_or("") + SHEMA_NAME;
    _loaderListeners.clear();
    if (!ContentAddress::allowed(address)) {
        log()->warning("Refused the protocol schema at " + address);
        securityError(nullptr);
        return;
    }
    // The loader is kept in a member because it must outlive this call: xsdLoaded() reads its data
    // and resetMainInit() closes it. The listeners are added before load(), so an outcome reported
    // at once is still heard.
    _shemaLoader = std::make_shared<platform::load::TextLoader>();
    _loaderListeners.add(*_shemaLoader, platform::load::TextLoader::COMPLETE,
                         [this](const platform::events::EventPtr&) { xsdLoaded(); });
    _loaderListeners.add(*_shemaLoader, platform::net::ErrorEvent::IO_ERROR,
                         [this](const platform::events::EventPtr& event) { loadingError(event); });
    _loaderListeners.add(*_shemaLoader, platform::net::ErrorEvent::SECURITY_ERROR,
                         [this](const platform::events::EventPtr& event) { securityError(event); });
    _shemaLoader->load(platform::net::UrlRequest(address));
}

// Parses the loaded text, compiles it into the protocol schema and then starts the init session
// without waiting for a toolbar. The flag _shemaCompiled is set only after the schema is stored in
// the shared settings, so whoever sees the flag can rely on the schema being there.
void MainInit::xsdLoaded() {
    _loaderListeners.clear();
    try {
        auto document = platform::xml::XmlParser::parse(_shemaLoader->data());
        auto controller =
            std::make_shared<client::serialization::xmlserialization::XMLSerializationController>();
        holder().SerializationController(controller);
        auto shema = controller->parseShema(document, SHEMA_NAME, SHEMA_PACKAGE);
        // A null schema is turned into an exception so that it shares the logging and the error
        // dialog with a parse failure.
        if (!shema) {
            throw std::runtime_error("the schema did not compile");
        }
        holder().CommunicationShema(shema);
        _shemaCompiled = true;
    } catch (const std::exception& error) {
        // Without a schema no command can be read: say so instead of waiting for ever.
        log()->severe(std::string("Cannot compile the protocol schema: ") + error.what());
        loadingError(nullptr);
        return;
    }
    initFirstContent();
}

// Called when the menu toolbar has loaded. If the schema is not compiled yet, nothing happens
// here, since xsdLoaded() will start the session itself. If it is, the guard in initFirstContent()
// makes a second start harmless.
void MainInit::chechLoadingState() {
    if (_menuToolbarLoaded && _shemaCompiled) {
        initFirstContent();
    }
}

// Creates the init session once, subscribes to its events and starts it. It can be reached from
// xsdLoaded() and from chechLoadingState(), in either order.
void MainInit::initFirstContent() {
    // A toolbar built after the start must not start the running session a second time.
    if (_initStarted || _tornDown) {
        return;
    }
    if (!_initContent2) {
        InitContentArguments arguments;
        arguments.transportData = _transportData;
        arguments.contentId = _contentId;
        arguments.hostMovie =
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(_initClip_mc.lock());
        arguments.configuredContentId = _configuredContentId;
        arguments.configuredContentGroupId = _configuredContentGroupId;
        arguments.egmId = _egmId;
        arguments.tournamentId = _tournamentId;
        arguments.positionId = _positionId;
        arguments.allowedGameHosts = params::HostList::parse(present("allowedGameHosts"));
        // A factory function, if one is set, supplies the session in place of InitContent. Its
        // product may be of another class, in which case initSession() finds nothing and the form
        // hooks have no effect.
        auto& maker = IInitContent::factory();
        _initContent2 = maker ? maker(arguments) : InitContent::create(arguments);
        // Returning before _initStarted is set leaves a later call free to try again; the watchdog
        // keeps running meanwhile.
        if (!_initContent2) {
            return;
        }
    }
    _initContentListeners.clear();
    for (const char* type : INIT_CONTENT_EVENTS) {
        _initContentListeners.add(*_initContent2, type,
                                  [this](const platform::events::EventPtr& event) { eventHandler(event); });
    }
    // loadVexel() ignores load events while this flag is true, so it must be cleared before the
    // session starts. _initStarted is likewise set before startContent(), so that a call coming
    // back in during the start is turned away.
    holder().VexelLoadingStarted(false);
    _initStarted = true;
    _initContent2->startContent(nullptr);
}

// The copy in _serverVersion is what initContent() puts into the versions event, so a version set
// after that is missing from the event.
void MainInit::setServerVersion(const std::string& version) {
    log()->fine("SERVER VERSION :" + version);
    holder().ServerVersion(version);
    _serverVersion = version;
}

// Without a title or a page the current title stays as it is.
void MainInit::setPageTitle(const std::optional<std::string>& title) {
    auto& page = platform::app::PageBridge::current();
    if (!title || title->empty() || !page.available()) {
        return;
    }
    try {
        page.call("setTitle", {platform::reflect::Value(*title)});
    } catch (const std::exception&) {
        // The page may not offer the function; the title is only a courtesy.
    }
}

// The version is appended with its own question mark, so url must come without a query string:
// "a.xml" becomes "a.xml?Version=" and the client version.
platform::net::UrlRequest MainInit::getURLRequest(const std::string& url) {
    return platform::net::UrlRequest(url + "?Version=" + client::version::VersionManager::getVersion());
}

// The event is not looked at, so callers without one pass null.
void MainInit::loadingError(const platform::events::EventPtr&) {
    showFatalErrorForm(LOADING_ERROR_TITLE, LOADING_ERROR_TEXT);
}

// Besides the dialog this clears the loading flag, which loadingError() leaves alone. The event
// may be null here too.
void MainInit::securityError(const platform::events::EventPtr&) {
    showFatalErrorForm(CONNECTION_ERROR_TITLE, CONNECTION_ERROR_TEXT);
    holder().VexelLoadingStarted(false);
}

// The one way to end a start that cannot go on. Only the first failure counts, and none counts
// once the game is shown or the driver is torn down, so a late failure cannot put a dialog over a
// running game. Setting _startEnded also makes loadVexel() refuse a load event that comes too
// late. With messageShown true the player has been told already and no second dialog is opened.
void MainInit::startFailed(const std::string& reason, bool messageShown) {
    if (_tornDown || _gameShown || _startEnded) {
        return;
    }
    log()->severe("The game start cannot go on: " + reason);
    stopWatchdog();
    _startEnded = true;
    if (!messageShown) {
        securityError(nullptr);
    }
}

// Stops the watchdog first, so that a timeout does not follow an error already reported. One form
// is reused for later errors with new texts, and the parent test keeps it from being added again.
// If the host movie is gone, the form is prepared but has nowhere to appear.
void MainInit::showFatalErrorForm(const std::string& title, const std::string& text) {
    stopWatchdog();
    if (!_fatalErrorForm) {
        _fatalErrorForm = std::make_shared<forms::winform::WinForm>();
    }
    _fatalErrorForm->configureWinForm(title, text,
                                      client::interfaces::enums::MessageTypes::FATAL_ERROR_MESSAGE,
                                      client::interfaces::enums::OptionTypes::DEFAULT_OPTION);
    _fatalErrorForm->setRotation(params::MobileParameter::getRotationFactor());
    // Comes after configureWinForm(), so the dimensions read for centring belong to the form with
    // its present texts.
    placeAtCenter(_fatalErrorForm, true, true);
    auto host = _initClip_mc.lock();
    if (host && _fatalErrorForm->parent() != host) {
        host->addChild(_fatalErrorForm);
    }
}

// Centres the clip by its upper left corner: on an 800 by 600 stage a clip of 300 by 200 goes to x
// = 400 - 150 = 250 and y = 300 - 100 = 200. A clip that is not on a stage yet is centred on the
// fixed stage size from Constants. A null clip is ignored.
void MainInit::placeAtCenter(const std::shared_ptr<platform::display::DisplayObject>& clip,
                             bool usePredefinedSettings, bool useVisibleFormDims) {
    if (!clip) {
        return;
    }
    double width = clip->width();
    double height = clip->height();
    auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(clip);
    // A form can report the edges of its visible part, which are used instead of the full clip
    // size when the caller asks for it. Other clips keep their own width and height.
    if (useVisibleFormDims && form) {
        width = form->visibleFormRight();
        height = form->visibleFormBottom();
    }
    log()->fine(std::string("placeAtCenter, predefined settings: ") +
                (usePredefinedSettings ? "true" : "false"));
    auto stage = clip->stage();
    double stageWidth = stage ? stage->stageWidth() : client::util::Constants::STAGE_WIDTH;
    double stageHeight = stage ? stage->stageHeight() : client::util::Constants::STAGE_HEIGHT;
    clip->setX(stageWidth / 2 - width / 2);
    clip->setY(stageHeight / 2 - height / 2);
}

} // namespace content::init

namespace content::init {

namespace {

using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::gui::MessageLevelsEnum;
namespace generalEvent = client::interfaces::general::event;
namespace transportEvent = client::interfaces::transport::event;

} // namespace

// Arms the timer that ends a start taking too long. StartTimeoutMs overrides the built-in limit,
// and an unusable text falls back to it. loadVexel() stops the timer once the game begins to load.
void MainInit::startWatchdog() {
    auto value = present("StartTimeoutMs");
    const double timeout =
        value ? number("StartTimeoutMs", *value, DELAY_MS, START_TIMEOUT_MS) : START_TIMEOUT_MS;
    _startWatchdog = scheduler().callLater(timeout, [this] {
        // The timer has already fired, so its handle is dropped first; stopWatchdog(), called from
        // startFailed(), then finds nothing to cancel.
        _startWatchdog = 0;
        startFailed("the game was not loaded in time");
        // Nothing of the late start may reach the server: the init session and a game session
        // still opening are closed.
        _initContentListeners.clear();
        if (_initContent2) {
            _initContent2->stopContent();
        }
    });
}

// May be called repeatedly; a handle of 0 means that no timer is pending.
void MainInit::stopWatchdog() {
    if (_startWatchdog != 0) {
        scheduler().cancel(_startWatchdog);
        _startWatchdog = 0;
    }
}

// Null until loadVexel() has stored a configuration, or if the stored object is of another type.
// Callers test for it and treat null as "no toolbars asked for".
client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr MainInit::launchConfiguration() const {
    return std::dynamic_pointer_cast<client::interfaces::lobby::model::ContentLaunchConfigurationModel>(
        holder().getContentLaunchConf());
}

// The layer of the host movie that carries the game, or null when the movie no longer exists.
std::shared_ptr<platform::display::DisplayObjectContainer> MainInit::contentHolder() const {
    auto host = _initClip_mc.lock();
    return host ? host->root_mc() : nullptr;
}

// Common entry for events of the init session, the init manager, the game root, the content and
// the transport; it picks the handler by the event's type text. After the teardown has begun,
// events are dropped here. Types without a handler are logged, except "onConnection", which needs
// no action.
void MainInit::eventHandler(const platform::events::EventPtr& event) {
    if (!event || _tornDown) {
        return;
    }
    const auto& type = event->type();
    if (type == LoadContentEvent::LOAD_CONTENT) {
        loadVexel(std::dynamic_pointer_cast<LoadContentEvent>(event));
    } else if (type == client::interfaces::user::event::LoginUserCompletedEvent::LOGIN_USER_COMPLETED) {
        loginUserCompleted(event);
    } else if (type == generalEvent::MoneyInfoChangedEvent::MONEY_INFO_CHANGED) {
        moneyInfoChanged(event);
    } else if (type ==
               client::interfaces::money::event::CashInResponseReceivedEvent::CASH_IN_RESPONSE_RECEIVED) {
        cashInResponseReceived(event);
    } else if (type == transportEvent::TransportDisconnectionEvent::DISCONNECT) {
        onDisconnection();
    } else if (type == generalEvent::ContentConfiguredEvent::CONTENT_CONFIGURED) {
        contentIsConfigured(event);
    } else if (type == StartFailedEvent::START_FAILED) {
        // If the event is not of the expected class, its type serves as the reason and the message
        // counts as not shown, so the player still gets a dialog.
        auto failed = std::dynamic_pointer_cast<StartFailedEvent>(event);
        startFailed(failed ? failed->reason() : type, failed && failed->messageShown());
    } else if (type != "onConnection") {
        log()->fine("Event not handled by the host: " + type);
    }
}

// Takes the first load event and ignores further ones until launchNewContent() or an error path
// clears the flag. The launch configuration and the service factory must be stored before
// gameLoaded(), because equipping the game reads both back from the shared settings.
void MainInit::loadVexel(const std::shared_ptr<LoadContentEvent>& event) {
    auto& vars = holder();
    if (!event || vars.VexelLoadingStarted() || _startEnded) {
        return;
    }
    vars.VexelLoadingStarted(true);
    stopWatchdog();
    vars.setContentLaunchConf(event->contentLaunchConf);
    vars.setServiceFactory(event->serviceFactory);
    _forms->gameLoading();
    if (_initContent2) {
        // The manager that opened the game is told before the game root is created.
        if (auto opener = _initContent2->CurrentInitManager()) {
            opener->gameLoaded();
        }
    }
    gameLoaded();
}

// Reuses the manager of an earlier launch if there is one. A new one receives the session as a raw
// pointer, so it gets no share in its ownership, and the pointer is null if the session is not an
// InitContent.
std::shared_ptr<InitManager> MainInit::createInitManager() {
    if (_initManager) {
        return _initManager;
    }
    auto session = initSession();
    return std::make_shared<InitManager>(
        holder().getServiceFactory(),
        std::static_pointer_cast<platform::display::DisplayObjectContainer>(_initClip_mc.lock()),
        session.get());
}

// Opens a second game from within the running one. The loading flag is cleared so that loadVexel()
// accepts the coming load event. Tournament and position are taken over from the first start,
// while the other ids come from the event.
void MainInit::launchNewContent(const LaunchContentEvent& event) {
    holder().VexelLoadingStarted(false);
    _initManager = createInitManager();
    if (auto session = initSession()) {
        session->CurrentInitManager(_initManager);
    }
    // The manager may be the same one as before; without clearing, its load event would be
    // delivered twice after a second launch.
    _initManagerListeners.clear();
    _initManagerListeners.add(*_initManager, LoadContentEvent::LOAD_CONTENT,
                              [this](const platform::events::EventPtr& loaded) { eventHandler(loaded); });
    _initManager->launchGameAsync(event.ContentId, event.ContentGroupId, event.ConfiguredContentId,
                                  event.EgmId, _tournamentId, _positionId, event.OnlyForFake);
    // Tells notifyCloseOnContent() to leave the connection open from now on.
    _launchNewContent = true;
    setPageTitle(event.ContentTitle);
}

// Takes over a game root that was made elsewhere, instead of creating one as gameLoaded() does.
// The layer is moved far off the stage and the root is taken out of it; scaleContent() later sets
// x back to 0 and showContent() adds the root again. A null root changes nothing.
void MainInit::contentComplete(const GameRootClasses::Root& application) {
    if (!application) {
        return;
    }
    _gameRoot = application;
    holder().currentContent(_gameRoot);
    addNewContentEventListeners(_gameRoot);
    if (auto holderClip = contentHolder()) {
        holderClip->setX(-10000);
        if (_gameRoot->parent() == holderClip) {
            holderClip->removeChild(_gameRoot);
        }
    }
}

// Creates the root clip for the configured class name, equips it and starts the keep-alive timer.
// If there is no class for the name, the connection is closed and the start ends here, with no
// timer started.
void MainInit::gameLoaded() {
    const auto& name = params::MobileParameter::GAME_CLASS_Name;
    _gameRoot = GameRootClasses::create(name);
    holder().currentContent(_gameRoot);
    if (!_gameRoot) {
        // No game to show: the session goes, and the start menu says the start failed.
        log()->severe("No game root class for " + name);
        if (auto factory = holder().getServiceFactory()) {
            if (auto transport = factory->getTransportService()) {
                transport->close();
            }
        }
        // Set directly instead of through startFailed(), because the message depends on the start
        // menu: its own error screen if there is one, otherwise the fatal error dialog.
        _startEnded = true;
        stopWatchdog();
        if (!InitMovie::startMenu()) {
            // Without the start menu's error screen the player would be left with an empty stage.
            securityError(nullptr);
        } else if (auto host = _initClip_mc.lock()) {
            host->switchStartMenuScreen(IStartMenu::CONNECTION_ERROR);
        }
        return;
    }
    addNewContentEventListeners(_gameRoot);
    _keepAliveTimer = scheduler().callEvery(KEEP_ALIVE_MS, [this] { onKeepAliveHandler(); });
}

// Attaches the host to the new game and then, as its last step, starts the game through
// initContent(). The listener for the "configured" event has to be in place before that, since the
// content may raise it while it starts. rootClip must not be null.
void MainInit::addNewContentEventListeners(const GameRootClasses::Root& rootClip) {
    auto handle = [this](const platform::events::EventPtr& event) { eventHandler(event); };
    // The cast also covers a root without content: null stays null and the toolbar requests are
    // skipped.
    if (auto content = std::dynamic_pointer_cast<platform::events::EventDispatcher>(rootClip->getContent())) {
        for (const char* type : TOOLBAR_REQUESTS) {
            _gameListeners.add(*content, type, [this](const platform::events::EventPtr& event) {
                _toolbars->passOnRequest(event);
            });
        }
    }
    _gameListeners.add(
        *rootClip, client::menutoolbar::components::MenuToolbarReconfigurationEvent::MENU_RECONFIGURE_REQUEST,
        [this](const platform::events::EventPtr& event) {
            if (auto request = std::dynamic_pointer_cast<
                    client::menutoolbar::components::MenuToolbarReconfigurationEvent>(event)) {
                _toolbars->reconfigureToolbar(*request);
            }
        });
    _gameListeners.add(*rootClip, generalEvent::ContentConfiguredEvent::CONTENT_CONFIGURED, handle);
    initContent(holder().getServiceFactory(), launchConfiguration());
}

// Gives the game its services and starts it. serviceFactory and _gameRoot must be set, as both are
// used without a test. An exception inside the try block is logged and skips the rest of that
// block, but the steps after it still run: toolbar visibility, view size, server messages and
// transport timing.
void MainInit::initContent(
    const std::shared_ptr<client::interfaces::service::IServiceFactory>& serviceFactory,
    const client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr& launch) {
    auto handle = [this](const platform::events::EventPtr& event) { eventHandler(event); };
    _gameListeners.add(*_gameRoot, LaunchContentEvent::LAUNCH_CONTENT,
                       [this](const platform::events::EventPtr& event) {
                           if (auto launch = std::dynamic_pointer_cast<LaunchContentEvent>(event)) {
                               launchNewContent(*launch);
                           }
                       });
    // An existing GUI service is kept for the next game, so its settings carry over. It reaches
    // the factory before content->startContent(), where the game receives that factory.
    auto gui = std::dynamic_pointer_cast<services::gui::GuiServices>(guiServices);
    if (!gui) {
        gui = std::make_shared<services::gui::GuiServices>();
        guiServices = gui;
    }
    serviceFactory->setGuiServices(guiServices);
    configureGuiServices();
    loadGlobalConfiguration();
    auto content = _gameRoot->getContent();
    try {
        if (auto events = std::dynamic_pointer_cast<platform::events::EventDispatcher>(content)) {
            _gameListeners.add(*events, generalEvent::MoneyInfoChangedEvent::MONEY_INFO_CHANGED, handle);
        }
        client::interfaces::content::betting::AsyncBettingModel::ASYNC_BETTING_INTERVAL =
            holder().asyncBetSendingInterval();
        if (content && launch) {
            content->setContentInfo(launch->info);
        }
        using client::interfaces::gui::event::ContentConfigurationEvent;
        // The GUI service can outlive a game, so the listeners of the previous game are removed
        // before new ones are added.
        _configurationListeners.clear();
        for (const auto& type :
             {ContentConfigurationEvent::CONFIGURATION_STARTED, ContentConfigurationEvent::CONFIGURING_ITEM,
              ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS}) {
            _configurationListeners.add(*gui, type, [this](const platform::events::EventPtr& event) {
                contentConfigurationReceived(event);
            });
        }
        if (auto transport = serviceFactory->getTransportService()) {
            _gameListeners.add(*transport, transportEvent::TransportDisconnectionEvent::DISCONNECT, handle);
        }
        // The callbacks are kept in members because unloadContent() has to hand back the very same
        // objects to remove them; std::function values cannot be compared with each other.
        _depositCallback = std::make_shared<const std::function<void(const platform::events::EventPtr&)>>(
            [this](const platform::events::EventPtr&) { _forms->showDepositForm(); });
        _fullScreenCallback = std::make_shared<const std::function<void(const platform::events::EventPtr&)>>(
            [this](const platform::events::EventPtr& event) { setFullScreen(event); });
        gui->addDepositEventListener(_depositCallback);
        gui->addFullScreenEvetListener(_fullScreenCallback);
        // Tested only here, so that a root without content ends in the same log entry as other
        // failures of this block.
        if (!content) {
            throw std::runtime_error("the root clip made no content");
        }
        content->startContent(serviceFactory);
        // The MVC part is started after the content itself, and only for a content that supports
        // it.
        if (std::dynamic_pointer_cast<online::mvc::client::interfaces::content::IMvcContent>(content)) {
            createMvcFramework(content, serviceFactory);
        }
        // scaleContent() and setFullScreen() derive their factors from this size. Until it is set,
        // their tests for zero keep them from dividing by it.
        holder().ContentSize({static_cast<double>(content->getContentWidth()),
                              static_cast<double>(content->getContentHeight())});
        auto versions = std::make_shared<client::interfaces::content::events::VersionsEvent>();
        versions->ClientVersion = client::version::VersionManager::getVersion();
        versions->ServerVersion = _serverVersion;
        _gameRoot->dispatchEvent(versions);
        if (auto framework = content->getFrameworkConfiguration()) {
            holder().FrameworkConfig(framework);
        }
    } catch (const std::exception& error) {
        log()->severe(std::string("Error while equipping the game: ") + error.what());
    }
    // Covers a toolbar left from before: a non-zero hideUserToolbar hides it at once, ahead of the
    // decision in showContent().
    if (auto toolbar = holder().userToolbar(); toolbar && launch && launch->hideUserToolbar != 0) {
        toolbar->setVisible(false);
    }
    if (content) {
        setViewRectDimensions(content->getContentWidth(), content->getContentHeight());
    }
    if (auto general = serviceFactory->getGeneralService()) {
        _gameListeners.add(
            *general, generalEvent::ShowMessageReceivedEvent::SHOW_MESSAGE_RECEIVED,
            [this](const platform::events::EventPtr& event) { handleShowMessageReceived(event); });
    }
    if (auto transport = serviceFactory->getTransportService()) {
        // Listening begins with the "over time" event alone; transportTimeHandler() then swaps
        // between the two timing events.
        _transportTimeListeners.clear();
        _transportTimeListeners.add(
            *transport, transportEvent::TransportTimeEvent::TRANSPORT_OVER_TIME,
            [this](const platform::events::EventPtr& event) { transportTimeHandler(event); });
    }
}

// Applies the popup keyboard options and the button texts. An option is true for "true" in any
// letter case; "1" or an absent parameter counts as false. False leaves the service as it is, so
// an option switched on earlier is not switched off here.
void MainInit::configureGuiServices() {
    auto isTrue = [this](const std::string& key) {
        auto value = present(key, false);
        if (!value) {
            return false;
        }
        std::string lower;
        for (char c : *value) {
            // The cast to unsigned char is required: std::tolower has undefined behaviour for a
            // negative char, which a non-ASCII byte can be.
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return lower == "true";
    };
    if (isTrue("popupLocksGameKeyboard")) {
        guiServices->lockKeyboardOnPopups();
    }
    if (isTrue("popupKeyboardEnabled")) {
        guiServices->enableKeyboardForPopups();
    }
    guiServices->addButtonLabels(getButtonLabelsMap());
}

// Collects a text for each button id. Empty texts and the two "not found" answers are left out, so
// such a button has no entry in the map. If there is no translation at all, getTranslations()
// returns the key, and the id itself becomes the label.
std::map<std::string, std::string> MainInit::getButtonLabelsMap() const {
    std::map<std::string, std::string> labels;
    for (const auto& id : client::interfaces::enums::WinFormButtonIds::all()) {
        auto label =
            getTranslations(id, client::interfaces::content::Content::LOCALIZATION_WINFORM_CLASSNAME);
        if (!label.empty() && label != "Item not found" && label != "ITEM NOT FOUND") {
            labels[id] = label;
        }
    }
    return labels;
}

void MainInit::loadGlobalConfiguration() {
    auto config = std::make_shared<client::interfaces::gui::model::GlobalConfigModel>();
    if (auto offer = present("offerRealPlay", false)) {
        // Negative and unusable values both end as 0: "-5" is raised to 0 by std::max, "abc" falls
        // back to it. The 32-bit range makes the cast to int lossless.
        const double after = number("offerRealPlay", *offer, StrictNumber::INT32, 0);
        config->offerRealPlayAfter = std::max(0, static_cast<int>(after));
    }
    auto bets = present("PossibleBets", false);
    // An empty list of bets is treated like an absent one and replaced by the default.
    config->possibleBets = bets && !bets->empty() ? *bets : DEFAULT_POSSIBLE_BETS;
    holder().globalConfig(config);
}

// The factories are made once and reused for later contents, so they stay bound to the service
// factory and game root of the first call. The caller has already checked that content is an
// IMvcContent, which is why the cast result is used without a test.
void MainInit::createMvcFramework(
    const std::shared_ptr<online::mvc::client::interfaces::content::IContent>& content,
    const std::shared_ptr<client::interfaces::service::IServiceFactory>& serviceFactory) {
    if (!_factories.actionsFactory) {
        _factories = online::mvc::client::FrameworkFactories::create(serviceFactory, _gameRoot);
    }
    auto mvcContent =
        std::dynamic_pointer_cast<online::mvc::client::interfaces::content::IMvcContent>(content);
    mvcContent->startMVC(_factories.logicFactory, _factories.viewsFactory, _factories.actionsFactory);
}

void MainInit::contentConfigurationReceived(const platform::events::EventPtr& event) {
    using client::interfaces::gui::event::ContentConfigurationEvent;
    if (!event || _tornDown) {
        return;
    }
    log()->fine("Content configuration: " + event->type());
    auto holderClip = contentHolder();
    auto root = std::dynamic_pointer_cast<platform::display::DisplayObject>(holder().currentContent());
    // Only the end of the configuration progress has an effect: it adds the game to its layer.
    // Comparing with the current content keeps out a root that has been replaced or unloaded in
    // the meantime.
    if (event->type() == ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS && holderClip && _gameRoot &&
        root == _gameRoot) {
        holderClip->addChild(_gameRoot);
    }
}

// The outcome of the game's configuration. An error leaves the game hidden and shows a dialog;
// otherwise the game is shown first and the requested position, if there is one, is selected
// afterwards.
void MainInit::contentIsConfigured(const platform::events::EventPtr& event) {
    auto configured = std::dynamic_pointer_cast<generalEvent::ContentConfiguredEvent>(event);
    if (configured &&
        configured->ConfigurationStatus() == generalEvent::ContentConfiguredEvent::CONFIGURATION_ERROR) {
        auto request =
            hostDialog(CONFIGURATION_ERROR_TITLE, CONFIGURATION_ERROR_TEXT, MessageTypes::ERROR_MESSAGE,
                       OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::ERROR);
        // Undoes the screen locker that hostDialog() put in, and ties the dialog to the host movie
        // instead.
        request->setScreenLocker(nullptr);
        request->setParentMC(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(_initClip_mc.lock()));
        showOnGameGui(request);
        return;
    }
    showContent();
    if (_positionId && !_positionId->empty()) {
        if (auto factory = holder().getServiceFactory(); factory && factory->getGeneralService()) {
            factory->getGeneralService()->selectPosition({*_positionId});
        }
    }
}

// Fits the game to the stage beside the toolbars and returns the vertical scale. Width and height
// are scaled independently, so proportions may change: the width takes the whole stage, the height
// what the toolbars leave. An unknown content size gives a band of 0 and a scale of 1.
double MainInit::scaleContent(const std::shared_ptr<platform::display::DisplayObject>& rootClip) {
    using client::util::Constants;
    const double stageWidth = Constants::STAGE_WIDTH;
    const double stageHeight = Constants::STAGE_HEIGHT;
    const auto size = holder().ContentSize();
    // Converts the toolbar height from content units to stage units. With a stage 600 high, a
    // content 300 high and a band of 30, this is 600 * 30 / 300 = 60. With both toolbars 600 - 120
    // = 480 remain, and the vertical scale is 480 / 300 = 1.6.
    const double band = size.y > 0 ? stageHeight * TOOLBAR_BAND / size.y : 0;
    auto holderClip = contentHolder();
    auto launch = launchConfiguration();
    double available = stageHeight;
    if (holderClip) {
        // Also brings the layer back after contentComplete() moved it off the stage.
        holderClip->setX(0);
    }
    if (launch && launch->hideUserToolbar == 0) {
        if (holderClip) {
            holderClip->setY(band);
        }
        available -= band;
    }
    if (launch && launch->showMenuToolbar != 0) {
        available -= band;
    }
    const double scaleY = size.y > 0 ? available / size.y : 1;
    if (rootClip && size.x > 0) {
        rootClip->setScaleX(stageWidth / size.x);
        rootClip->setScaleY(scaleY);
    }
    return scaleY;
}

// Puts the equipped game on the stage: scaling, layer, start menu, then the toolbars. Without a
// launch configuration both toolbars are hidden.
void MainInit::showContent() {
    if (!_gameRoot) {
        return;
    }
    scaleContent(_gameRoot);
    auto holderClip = contentHolder();
    if (holderClip) {
        holderClip->addChild(_gameRoot);
    }
    if (auto host = _initClip_mc.lock()) {
        host->switchStartMenuScreen(std::nullopt);
    }
    auto launch = launchConfiguration();
    if (launch && launch->hideUserToolbar == 0) {
        // The forms learn of a logged-in user only if the toolbar was really shown.
        if (_toolbars->showUserToolbar()) {
            _forms->setUserLogged(true);
        }
    } else {
        _toolbars->hideUserToolbar();
        if (holderClip) {
            // Without the user toolbar the layer goes back to the top, whatever offset a previous
            // game left.
            holderClip->setY(0);
        }
    }
    if (launch && launch->showMenuToolbar != 0) {
        _toolbars->showMenuToolbar();
    } else {
        _toolbars->hideMenuToolbar();
    }
    // From here on startFailed() does nothing, and a lost connection is reported as a
    // disconnection instead of a failed start.
    _gameShown = true;
    log()->info("The game is shown");
}

// Runs on the repeating timer set in gameLoaded(). It asks the money service for the current
// credits and uses no result here; without a factory or money service it does nothing, and the
// timer goes on.
void MainInit::onKeepAliveHandler() {
    auto factory = holder().getServiceFactory();
    if (auto money = factory ? factory->getMoneyService() : nullptr) {
        money->getCurrentCreditsAsync(nullptr);
    }
}

void MainInit::loginUserCompleted(const platform::events::EventPtr& event) {
    auto login = std::dynamic_pointer_cast<client::interfaces::user::event::LoginUserCompletedEvent>(event);
    // An event of another class carries no login data, so the stored user name is cleared instead
    // of keeping an old one.
    if (!login) {
        holder().username(std::nullopt);
        return;
    }
    _forms->loginUserCompleted(*login);
}

void MainInit::cashInResponseReceived(const platform::events::EventPtr& event) {
    if (auto answer =
            std::dynamic_pointer_cast<client::interfaces::money::event::CashInResponseReceivedEvent>(event)) {
        _forms->cashInResponseReceived(*answer);
    }
}

// The currency data are updated before the event is passed on, so a content that formats the
// amount on receiving it already has the new currency. An event without a currency leaves the
// formatting unchanged.
void MainInit::moneyInfoChanged(const platform::events::EventPtr& event) {
    auto money = std::dynamic_pointer_cast<generalEvent::MoneyInfoChangedEvent>(event);
    if (!money) {
        return;
    }
    if (money->currency && !money->currency->empty()) {
        const auto& currencies = client::interfaces::content::Content::LOCALIZATION_CURRENCY_CLASSNAME;
        client::util::Utils::setCurrencyData(*money->currency, getTranslations(*money->currency, currencies),
                                             getTranslations("currDecimal", currencies),
                                             getTranslations("currLeading", currencies),
                                             getTranslations("currComma", currencies));
    }
    if (auto root = std::dynamic_pointer_cast<platform::events::EventDispatcher>(holder().currentContent())) {
        // A clone is sent, because the original event is still being dispatched to this handler.
        root->dispatchEvent(money->clone());
    }
}

// What a lost connection means depends on the moment. Before the game is shown it is a failed
// start; afterwards the forms and the content are told, and a dialog appears whose closing leads
// to closeBrowserWindow().
void MainInit::onDisconnection() {
    if (!_gameShown) {
        startFailed("the game connection was lost before the game was shown");
        return;
    }
    log()->warning(CONNECTION_LOST);
    _forms->transportDisconnected();
    auto request =
        hostDialog(getTranslations("disconnected"), getTranslations("connectionToServerLost"),
                   MessageTypes::ERROR_MESSAGE, OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::SERVER_ERROR);
    request->setCallbackRef([this](const auto&) { closeBrowserWindow(); });
    showOnGameGui(request);
    if (_gameRoot && _gameRoot->getContent()) {
        _gameRoot->getContent()->notifyContentAboutDisconnect();
    }
}

// Shows the last message, after which the app closes. The shell's own form is tried first; if it
// does not take the message, the same text goes to the game's GUI service. Both ways end in
// closeApp.
void MainInit::closeBrowserWindow() {
    const auto closeApp = [](const auto&) { client::interfaces::content::Content::closeApp(); };
    if (ShellServices::current().feedBackForm(getTranslations("disconnected"),
                                              getTranslations("disconnectedFromGame"),
                                              MessageTypes::ERROR_MESSAGE, OptionTypes::DEFAULT_OPTION,
                                              closeApp, MessageLevelsEnum::FATAL_ERROR)) {
        return;
    }
    auto request =
        hostDialog(getTranslations("disconnected"), getTranslations("disconnectedFromGame"),
                   MessageTypes::ERROR_MESSAGE, OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::FATAL_ERROR);
    using client::util::Constants;
    // Replaces the locker made by hostDialog() with one created with an extra argument.
    request->setScreenLocker(
        client::gui::components::LockScreen::create(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, 0.5));
    request->setCallbackRef(closeApp);
    showOnGameGui(request);
}

// Only builds the request, with locker and rotation preset, and shows nothing. Callers can change
// it before they pass it to showOnGameGui().
client::interfaces::gui::ConfigFormModelPtr MainInit::hostDialog(const std::string& title,
                                                                 const std::string& message, int messageType,
                                                                 int optionType, int level) const {
    using client::util::Constants;
    auto request = std::make_shared<client::interfaces::gui::ConfigFormModel>();
    request->setTitle(title);
    request->setMessage(message);
    request->setMessageType(messageType);
    request->setOptionType(optionType);
    request->setMessageLevel(level);
    request->setScreenLocker(
        client::gui::components::LockScreen::create(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT));
    request->setRotate(params::MobileParameter::getRotationFactor());
    return request;
}

// Returns the id of the shown message, or -2 when there is no GUI service. Callers that go on to
// look up the message must test for a negative id.
int MainInit::showOnGameGui(const client::interfaces::gui::ConfigFormModelPtr& request) {
    auto factory = holder().getServiceFactory();
    auto gui = factory ? factory->getGuiServices() : nullptr;
    if (!gui) {
        log()->warning("No GUI service for the dialog " + request->Title());
        return -2;
    }
    return gui->showMessage(request);
}

// Shows a message sent by the server and reports the event as done afterwards, even if no dialog
// could be opened. A fatal message also tells the content that the connection is over, and its
// closing leads to closeBrowserWindow(); other messages end in messageClosedHandler().
void MainInit::handleShowMessageReceived(const platform::events::EventPtr& event) {
    auto received = std::dynamic_pointer_cast<generalEvent::ShowMessageReceivedEvent>(event);
    const auto model = received ? received->showMessageModel() : nullptr;
    if (!model || _tornDown) {
        return;
    }
    auto request = hostDialog(model->title, model->message, model->type, model->option,
                              MessageLevelsEnum::getLevelFromType(model->type));
    // Shared by two callbacks that outlive this call: the listener for the closing event writes
    // the button name, the request's callback reads it. It stays empty if the closing event brings
    // no name.
    auto pressed = std::make_shared<std::optional<std::string>>();
    if (model->type == MessageTypes::FATAL_ERROR_MESSAGE) {
        request->setCallbackRef([this](const auto&) { closeBrowserWindow(); });
        if (_gameRoot && _gameRoot->getContent()) {
            _gameRoot->getContent()->notifyContentAboutDisconnect();
        }
    } else {
        request->setCallbackRef([this, pressed](const auto&) { messageClosedHandler(*pressed); });
    }
    // Must come before the dialog is shown, because it replaces title, text and possibly the level
    // in the request.
    messageConfiguration(event, request);
    const int id = showOnGameGui(request);
    // The message box names the pressed button only in its closing event.
    auto factory = holder().getServiceFactory();
    auto gui = factory ? factory->getGuiServices() : nullptr;
    if (auto form = gui && id >= 0 ? std::dynamic_pointer_cast<platform::events::EventDispatcher>(
                                         gui->getMessageReference(id))
                                   : nullptr) {
        _dialogListeners.clear();
        _dialogListeners.add(
            *form, client::interfaces::gui::WinFormEvent::FORM_CLOSED,
            [pressed](const platform::events::EventPtr& closed) {
                auto result = std::dynamic_pointer_cast<client::interfaces::gui::WinFormEvent>(closed);
                *pressed = result ? result->PressedButtonName() : std::nullopt;
            },
            2);
    }
    if (auto eventServices = factory ? factory->getEventServices() : nullptr) {
        eventServices->handleEventDone(event);
    }
}

// Chooses the texts: a key known to ServerMessageTexts gives translated ones and may change the
// level, any other key keeps the server's own. The event must carry a model; the caller has
// checked that, and it is not tested again here.
void MainInit::messageConfiguration(const platform::events::EventPtr& event,
                                    const client::interfaces::gui::ConfigFormModelPtr& dialogRequest) const {
    auto received = std::dynamic_pointer_cast<generalEvent::ShowMessageReceivedEvent>(event);
    const auto& model = *received->showMessageModel();
    if (auto texts = ServerMessageTexts::forKey(model.key)) {
        dialogRequest->setMessage(getTranslations(texts->messageKey));
        dialogRequest->setTitle(getTranslations(texts->titleKey));
        if (texts->level) {
            dialogRequest->setMessageLevel(*texts->level);
        }
        return;
    }
    // The message box shows a request's title and text as plain text, never as markup.
    dialogRequest->setTitle(model.title);
    dialogRequest->setMessage(model.message);
}

void MainInit::messageClosedHandler(const std::optional<std::string>& pressedButton) {
    log()->fine("Server message closed with " + pressedButton.value_or("no button"));
    // Comparing an optional with a string is true for "not equal" when the optional is empty, so a
    // dialog closed without a button returns here as well.
    if (pressedButton != client::interfaces::enums::WinFormButtonIds::CASHIER) {
        return;
    }
    auto factory = holder().getServiceFactory();
    auto gui = factory ? factory->getGuiServices() : nullptr;
    if (auto cashier = gui ? gui->CashierLink() : std::nullopt) {
        // A launch function set on the driver takes precedence over the opener's default way of
        // opening a page.
        auto opener =
            launchBrowser ? platform::app::BrowserOpener(launchBrowser) : platform::app::BrowserOpener();
        if (!opener.open(*cashier, "_blank")) {
            log()->warning("The cashier page was refused");
        }
    }
}

// Alternates between two states and listens for just the event that ends the present one. A
// repeated "over time" event therefore cannot stack a second dialog on the first.
void MainInit::transportTimeHandler(const platform::events::EventPtr& event) {
    auto factory = holder().getServiceFactory();
    auto transport = factory ? factory->getTransportService() : nullptr;
    if (!event || !transport) {
        return;
    }
    _transportTimeListeners.clear();
    auto handle = [this](const platform::events::EventPtr& next) { transportTimeHandler(next); };
    if (event->type() == transportEvent::TransportTimeEvent::TRANSPORT_OVER_TIME) {
        _transportTimeListeners.add(*transport, transportEvent::TransportTimeEvent::TRANSPORT_ON_TIME,
                                    handle);
        // The dialog has no button, so it stays until the "on time" branch below hides it.
        showOnGameGui(hostDialog(getTranslations("error"), getTranslations("gameToSlow"),
                                 MessageTypes::ERROR_MESSAGE, OptionTypes::NO_BUTTON_OPTION,
                                 MessageLevelsEnum::ERROR));
    } else {
        if (auto gui = factory->getGuiServices()) {
            gui->hideMessage();
        }
        _transportTimeListeners.add(*transport, transportEvent::TransportTimeEvent::TRANSPORT_OVER_TIME,
                                    handle);
    }
}

void MainInit::setFullScreen(const platform::events::EventPtr&) {
    auto holderClip = contentHolder();
    auto stage = holderClip ? holderClip->stage() : nullptr;
    if (!holder().currentContent() || !stage) {
        return;
    }
    const auto size = holder().ContentSize();
    const double ratio = size.y > 0 ? size.x / size.y : 1;
    // The height the layer lacks, in whole units. With a content of 800 by 600 and a layer of that
    // size on a stage 750 high, d is 150 and the width grows by 150 * 800 / 600 = 200.
    const double d = std::trunc(stage->stageHeight() - holderClip->height());
    holderClip->setHeight(stage->stageHeight());
    holderClip->setWidth(holderClip->width() + d * ratio);
    holderClip->setX(holderClip->x() - (d * ratio + holderClip->width() - stage->stageWidth()) / 2);
}

// A second content launched in the game's place has the connection taken over already.
void MainInit::notifyCloseOnContent() {
    if (_launchNewContent) {
        return;
    }
    if (auto factory = holder().getServiceFactory(); factory && factory->getTransportService()) {
        factory->getTransportService()->close();
    }
}

// Returns the key itself if there is no localization service or no translation, so the result is
// always usable as text. It goes through the default service factory, not the factory of the
// current game that the dialogs use.
std::string MainInit::getTranslations(const std::string& key, const std::string& className) const {
    auto factory = holder().DefaultServiceFactory();
    auto localization = factory ? factory->getLocalizationService() : nullptr;
    if (!localization) {
        return key;
    }
    return localization->getTranslation(holder().Language(), className, key).value_or(key);
}

// Both entries are read back by readPermanentLogin() under the same names, so the two methods have
// to change together.
void MainInit::savePermanentLogin(const std::string& username, const std::string& loginId) {
    using client::util::Constants;
    client::settings::SharedObjectManager::SetData(Constants::SHARED_OBJECT_NAME,
                                                   Constants::SHARED_OBJECT_LOGIN_SESSION_ID, loginId);
    client::settings::SharedObjectManager::SetData(Constants::SHARED_OBJECT_NAME,
                                                   Constants::SHARED_OBJECT_LOGIN_USERNAME, username);
}

// Without a stored login id the start is marked as play for fun. With an id but no user name, the
// id is kept in _loginId, yet no login mechanism is recorded.
void MainInit::readPermanentLogin() {
    using client::util::Constants;
    auto& vars = holder();
    _loginId = client::settings::SharedObjectManager::GetData(Constants::SHARED_OBJECT_NAME,
                                                              Constants::SHARED_OBJECT_LOGIN_SESSION_ID);
    if (!_loginId) {
        vars.PlayForFun(true);
        return;
    }
    if (auto username = client::settings::SharedObjectManager::GetData(
            Constants::SHARED_OBJECT_NAME, Constants::SHARED_OBJECT_LOGIN_USERNAME)) {
        vars.username(username);
        vars.loginId(_loginId);
        vars.LoginMechanism(std::make_shared<LoginMechanismType>(LoginMechanismType::SHARED_OBJECT_LOGIN));
    }
}

// Reports the size of the view in content units, one band added per visible toolbar: with a band
// of 30, a height of 600 becomes 660 with both. scaleContent() does the matching subtraction in
// stage units.
void MainInit::setViewRectDimensions(double width, double height) {
    auto launch = launchConfiguration();
    if (launch && launch->hideUserToolbar == 0) {
        height += TOOLBAR_BAND;
    }
    if (launch && launch->showMenuToolbar != 0) {
        height += TOOLBAR_BAND;
    }
    if (auto host = _initClip_mc.lock()) {
        host->gameLoaded(width, height);
    }
}

// The teardown. _tornDown is set first, so that events raised by the steps below, such as the
// disconnection caused by closing the transport, are dropped by eventHandler(). The mediator is
// removed while the content still exists; unloadContent() comes last.
void MainInit::resetMainInit() {
    _tornDown = true;
    stopWatchdog();
    // The listeners go before the loader is closed, so closing it cannot start the schema step or
    // an error dialog.
    _loaderListeners.clear();
    if (_shemaLoader) {
        _shemaLoader->close();
        _shemaLoader.reset();
    }
    if (_keepAliveTimer != 0) {
        scheduler().cancel(_keepAliveTimer);
        _keepAliveTimer = 0;
    }
    if (auto factory = holder().getServiceFactory()) {
        if (auto transport = factory->getTransportService()) {
            transport->close();
        }
    }
    if (_factories.viewsFactory) {
        _factories.viewsFactory->destroyMediator(GAME_MEDIATOR_ID);
    }
    unloadContent();
}

// Stops the game, if the current content is one, and then the init session and the init manager.
// The catch block covers the game part alone, so a failure there does not keep the other two from
// being stopped.
void MainInit::unloadContent() {
    auto root =
        std::dynamic_pointer_cast<common::content::BrivaneCommonContentMovie>(holder().currentContent());
    if (root && root->getContent()) {
        try {
            // Cleared before stopContent(), so that nothing the game reports while stopping comes
            // back to this driver.
            _gameListeners.clear();
            _transportTimeListeners.clear();
            _dialogListeners.clear();
            if (auto gui = std::dynamic_pointer_cast<services::gui::GuiServices>(
                    root->getContent()->getServiceFactory()
                        ? root->getContent()->getServiceFactory()->getGuiServices()
                        : nullptr)) {
                gui->removeDepositEventListener(_depositCallback);
                gui->removeFullScreenEvetListener(_fullScreenCallback);
            }
            root->getContent()->stopContent();
            // The root is removed only from the game layer; a root that sits elsewhere or was not
            // yet shown is left alone.
            if (auto parent = root->parent(); parent && parent == contentHolder()) {
                parent->removeChild(root);
            }
            holder().currentContent(nullptr);
        } catch (const std::exception& error) {
            log()->severe(std::string("Error while unloading the game: ") + error.what());
        }
    }
    _initContentListeners.clear();
    if (_initContent2) {
        _initContent2->stopContent();
    }
    _initManagerListeners.clear();
    if (_initManager) {
        _initManager->stopContent();
    }
}

// Has no effect for a game without the MVC part, as there is no views factory then.
void MainInit::stopAutoStart() {
    if (_factories.viewsFactory) {
        _factories.viewsFactory->invokeAction(common::actions::BrivaneActionCreator::SWITCH_OFF_AUTO_START,
                                              nullptr);
    }
}

// An MVC game with a sound logic handles the switch itself. The return keeps the shell from
// toggling as well; the shell's sound is the fallback when no such logic exists.
void MainInit::onToggleSound() {
    if (_factories.logicFactory) {
        if (auto logic = _factories.logicFactory->getStatelessLogicInstance(
                common::logic::BrivaneLogicCreator::SOUND_ON_OFF_LOGIC_ID)) {
            logic->handleAction(common::actions::BrivaneActionCreator::TOGGLE_SOUND, nullptr, nullptr);
            return;
        }
    }
    ShellServices::current().sound().toggleSound();
}

} // namespace content::init
