/*
 * Drives start-up from the page parameters to a running init session. Once the logging
 * configuration has been read, a listener callback copies the start parameters into the shared
 * VariableHolder and the transport data, then the protocol schema is loaded and compiled, and last
 * the init session is created and started. The order matters, because later stages read what
 * earlier ones stored. Load and parse failures end in one reusable fatal error form, and
 * resetMainInit() drops the loader and the session.
 */
#include "content/init/MainInit.h"

#include "client/interfaces/enums/MessageTypes.h"
#include "client/interfaces/enums/OptionTypes.h"
#include "client/serialization/XMLSerialization/XMLSerializationController.h"
#include "client/settings/VariableHolder.h"
#include "client/util/Constants.h"
#include "client/util/ServerText.h"
#include "client/version/VersionManager.h"
#include "content/init/ContentAddress.h"
#include "content/init/IShellServices.h"
#include "content/init/InitMovie.h"
#include "content/init/LoginMechanismType.h"
#include "forms/winForm/WinForm.h"
#include "logging/LogManager.h"
#include "logging/Logger.h"
#include "params/MobileParameter.h"
#include "platform/app/PageBridge.h"
#include "platform/display/Stage.h"
#include "platform/net/ErrorEvent.h"
#include "platform/xml/XmlParser.h"

#include <cmath>

namespace content::init {

namespace {

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger("net.lumora.online.content.init.MainInit");
    return logger;
}

// A page parameter holding this text is treated as if it had not been given.
const std::string UNDEFINED = "undefined";
// The events of the init session that the game creation and the host's handlers take up.
const char* const INIT_CONTENT_EVENTS[] = {
    "loginUserCompleted",     "onConnection", "loadContent", "moneyInfoChanged",
    "cashInResponseReceived", "HelpRequest",  "HelpAbout",   "SoundRequest"};

client::settings::VariableHolder& holder() {
    return client::settings::VariableHolder::getInstance();
}

// Cuts the fraction off towards zero: "12.9" gives 12 and "-1.5" gives -1. Text that does not
// begin with a number makes std::stod throw, which startAppl() turns into the loading error form.
double wholeNumber(const std::string& text) {
    return std::trunc(std::stod(text));
}

} // namespace

std::shared_ptr<MainInit> MainInit::create(const std::shared_ptr<InitMovie>& hostMovie,
                                           const std::shared_ptr<StartupTextKinolet>& placeholder,
                                           const std::shared_ptr<params::StartParameters>& pageParameters) {
    // Construction and start are two steps because start() calls shared_from_this(), which works
    // only once a shared_ptr owns the object.
    std::shared_ptr<MainInit> driver(new MainInit(hostMovie, pageParameters));
    driver->start(placeholder);
    return driver;
}

MainInit::MainInit(const std::shared_ptr<InitMovie>& hostMovie,
                   const std::shared_ptr<params::StartParameters>& pageParameters)
    : _initClip_mc(hostMovie), _pageParameters(pageParameters) {}

MainInit::~MainInit() = default;

void MainInit::start(const std::shared_ptr<StartupTextKinolet>& placeholder) {
    holder().currentContent(placeholder);
    // Registered before readProperties() is called below, so that the outcome of the read can
    // reach the onProperty callbacks; onPropertyRead() is what continues the start.
    logging::LogManager::getInstance().addPropertyChangeListener(shared_from_this());
    auto logConfFile = _pageParameters ? _pageParameters->get("LogConfFile") : std::nullopt;
    if (logConfFile && *logConfFile != UNDEFINED) {
        _logConfFile = *logConfFile;
        if (auto host = _initClip_mc.lock()) {
            host->switchStartMenuScreen(IStartMenu::LOADING);
        }
        _fatalErrorForm = std::make_shared<forms::winform::WinForm>();
        // A refused address leads straight to the error form and nothing is read from it.
        if (!ContentAddress::allowed(_logConfFile)) {
            log()->warning("Refused the logging configuration at " + _logConfFile);
            securityError(nullptr);
        } else {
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
}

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

// Gives nullopt for a missing parameter or the "undefined" text. An empty string still counts as
// present, so callers that need content test for it themselves. Values are unescaped unless
// decoded is false.
std::optional<std::string> MainInit::present(const std::string& key, bool decoded) const {
    auto value = _pageParameters ? _pageParameters->get(key) : std::nullopt;
    if (!value || *value == UNDEFINED) {
        return std::nullopt;
    }
    return decoded ? client::util::ServerText::unescape(*value) : *value;
}

void MainInit::startAppl() {
    try {
        logging::Logger::ContentName("INIT");
        _transportData = std::make_shared<client::transport::TransportServiceInfo>();
        // Has to come before the schema load, whose address is built from the BaseContentPath
        // stored here.
        readStartParameters();
        loadCommunicationShema();
    } catch (const std::exception& error) {
        log()->severe(std::string("Error initializing application: ") + error.what());
        // A start that stopped here would leave the player behind the loading screen for good.
        loadingError(nullptr);
    }
}

void MainInit::readStartParameters() {
    using params::MobileParameter;
    auto& vars = holder();
    // Takes "host:port" and ignores anything after a second colon: "game:9000:x" gives server
    // "game" and port 9000. Without a second colon, end is npos and substr() clamps the length to
    // the rest of the text. Without any colon, the port becomes 0.
    if (auto dataServer = present("dataServer", false)) {
        auto colon = dataServer->find(':');
        _transportData->server(dataServer->substr(0, colon));
        if (colon == std::string::npos) {
            _transportData->port(0);
        } else {
            auto end = dataServer->find(':', colon + 1);
            _transportData->port(
                static_cast<std::int32_t>(wholeNumber(dataServer->substr(colon + 1, end - colon - 1))));
        }
    } else {
        _transportData->server("127.0.0.1");
        _transportData->port(9999);
    }
    const auto& site = MobileParameter::DEVELOPER_MODE ? MobileParameter::TEST_SITE_HOST
                                                       : MobileParameter::OPERATOR_SITE_HOST;
    _transportData->url("https://" + site + HTTP_GAME_PATH);
    vars.HttpTransportUrl(_transportData->url());

    // The configured content id starts out equal to the content id; both come from the same
    // parameter.
    _contentId = wholeNumber(MobileParameter::CONTENT_ID);
    _configuredContentId = _contentId;
    vars.ConfiguredContentId(_configuredContentId);

    if (MobileParameter::USERID && *MobileParameter::USERID != UNDEFINED) {
        _loginId = MobileParameter::USERID;
    } else {
        _loginId = std::nullopt;
    }
    vars.LoginMechanism(LoginMechanismType::REMOTE_LOGIN());
    vars.loginId(_loginId);
    // Checked after the user id so that a non-empty session id replaces it as the login id. With
    // user "u1" and session "s1", both loginId and SessionId end up as "s1"; without a session,
    // loginId stays "u1".
    const auto& session = MobileParameter::SESSIONID;
    if (session && *session != UNDEFINED && !session->empty()) {
        _loginId = session;
        vars.loginId(session);
        vars.SessionId(session);
        vars.LoginMechanism(LoginMechanismType::REMOTE_LOGIN());
    }
    if (auto value = present("ExtGameId"); value && !value->empty()) {
        vars.ExternalGameId(value);
    }
    if (auto value = present("userName")) {
        _userName = *value;
        vars.username(value);
    }
    // A missing or empty interval falls back to 2000, so the holder receives a value either way.
    // Most of the optional parameters around it leave the holder untouched when absent.
    auto interval = present("AsyncBetInterval");
    vars.asyncBetSendingInterval(interval && !interval->empty() ? wholeNumber(*interval) : 2000);
    if (auto value = present("SelfExclusion")) {
        vars.SelfExclusionURL(value);
    }
    if (auto value = present("HistoryPage")) {
        vars.HistoryURL(value);
    }
    if (auto value = present("CryptoKeySize")) {
        vars.cryptoKeySize(static_cast<std::int32_t>(wholeNumber(*value)));
    }
    if (auto value = present("BaseContentPath")) {
        vars.BaseContentPath(value);
    }
    vars.DemoPlay(!MobileParameter::REALPLAY);
    if (auto value = present("DemoGameWithdrawAmountLimit")) {
        vars.DemoGameWithdrawAmountLimit(wholeNumber(*value));
    }
    if (auto value = present("ClientHostName")) {
        vars.clientHostname(value);
    }
    if (auto value = present("CashierLink")) {
        vars.cashierLink(value);
    }
    if (auto value = present("initContentId")) {
        vars.initialContentId(std::stod(*value));
    }
    // Here and for the EGM and tournament ids below, -1 stands for "not given", matching the
    // defaults in InitContentArguments.
    auto group = present("configuredContentGroupId", false);
    _configuredContentGroupId = group ? std::stod(*group) : -1;
    if (auto value = present("initConfiguredContentId")) {
        vars.initialConfiguredContentId(std::stod(*value));
    }
    const auto& egm = MobileParameter::EGMID;
    _egmId = egm != UNDEFINED && !egm.empty() ? std::stod(egm) : -1;
    // The member keeps the parsed double for the init session, while the holder gets it cut to an
    // integer: "7.5" is kept as 7.5 and stored as 7. The holder is not written when no tournament
    // is given.
    if (auto value = present("TournamentId"); value && !value->empty()) {
        _tournamentId = std::stod(*value);
        vars.TournamentId(static_cast<std::int32_t>(_tournamentId));
    } else {
        _tournamentId = -1;
    }
    // An empty position is folded into nullopt, so the init session has a single form of "none" to
    // deal with.
    auto position = present("PositionId");
    _positionId = position && !position->empty() ? position : std::nullopt;
    vars.PlayForFun(!MobileParameter::REALPLAY);
    if (auto value = present("AboutUrl")) {
        vars.AboutURL(value);
    }
    if (MobileParameter::CULTUR_CODE != UNDEFINED) {
        vars.Language(MobileParameter::CULTUR_CODE);
    }
}

void MainInit::loadCommunicationShema() {
    const std::string address = holder().BaseContentPath().value_or("") + SHEMA_NAME;
    // Drops the handlers of an earlier load, so that a repeated call does not leave two sets
    // behind.
    _loaderListeners.clear();
    if (!ContentAddress::allowed(address)) {
        log()->warning("Refused the protocol schema at " + address);
        securityError(nullptr);
        return;
    }
    // The loader is a member because it has to outlive this call: xsdLoaded() reads its data
    // later. The handlers are attached before load() so that no early event is missed.
    _shemaLoader = std::make_shared<platform::load::TextLoader>();
    _loaderListeners.add(*_shemaLoader, platform::load::TextLoader::COMPLETE,
                         [this](const platform::events::EventPtr&) { xsdLoaded(); });
    _loaderListeners.add(*_shemaLoader, platform::net::ErrorEvent::IO_ERROR,
                         [this](const platform::events::EventPtr& event) { loadingError(event); });
    _loaderListeners.add(*_shemaLoader, platform::net::ErrorEvent::SECURITY_ERROR,
                         [this](const platform::events::EventPtr& event) { securityError(event); });
    _shemaLoader->load(platform::net::UrlRequest(address));
}

void MainInit::xsdLoaded() {
    _loaderListeners.clear();
    try {
        auto document = platform::xml::XmlParser::parse(_shemaLoader->data());
        auto controller =
            std::make_shared<client::serialization::xmlserialization::XMLSerializationController>();
        // Stored before the schema is parsed, so after a failed compile the holder has this
        // controller but no schema from this run.
        holder().SerializationController(controller);
        auto shema = controller->parseShema(document, SHEMA_NAME, SHEMA_PACKAGE);
        if (!shema) {
            // Thrown so that a null schema takes the same path as a parse error: logged, then
            // shown as a loading error.
            throw std::runtime_error("the schema did not compile");
        }
        holder().CommunicationShema(shema);
    } catch (const std::exception& error) {
        // Without a schema no command can be read: say so instead of waiting for ever.
        log()->severe(std::string("Cannot compile the protocol schema: ") + error.what());
        loadingError(nullptr);
        return;
    }
    // Reached only once both the controller and the compiled schema are in the holder.
    initFirstContent();
}

void MainInit::initFirstContent() {
    // An existing session is reused and started again; a new one is made only on the first run or
    // after resetMainInit().
    if (!_initContent2) {
        auto& factory = IInitContent::factory();
        if (!factory) {
            log()->warning("No init session to start");
            return;
        }
        InitContentArguments arguments;
        arguments.transportData = _transportData;
        arguments.contentId = _contentId;
        // The session gets the host as a weak pointer, so it does not keep the host alive; if the
        // host is already gone, the pointer is empty.
        arguments.hostMovie =
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(_initClip_mc.lock());
        arguments.configuredContentId = _configuredContentId;
        arguments.configuredContentGroupId = _configuredContentGroupId;
        arguments.egmId = _egmId;
        arguments.tournamentId = _tournamentId;
        arguments.positionId = _positionId;
        _initContent2 = factory(arguments);
        if (!_initContent2) {
            return;
        }
    }
    // Cleared first because a reused session would otherwise have each handler registered twice.
    _initContentListeners.clear();
    for (const char* type : INIT_CONTENT_EVENTS) {
        _initContentListeners.add(*_initContent2, type, [](const platform::events::EventPtr& event) {
            log()->fine("Init session event " + event->type());
        });
    }
    holder().VexelLoadingStarted(false);
    _initContent2->startContent(nullptr);
}

void MainInit::setServerVersion(const std::string& version) {
    log()->fine("SERVER VERSION :" + version);
    holder().ServerVersion(version);
    _serverVersion = version;
}

// Does nothing for a missing or empty title, or when no page is available.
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

// Appends the version as the first query parameter, so "a.xml" becomes "a.xml?Version=" plus the
// version. The url passed in must not carry a query of its own.
platform::net::UrlRequest MainInit::getURLRequest(const std::string& url) {
    return platform::net::UrlRequest(url + "?Version=" + client::version::VersionManager::getVersion());
}

void MainInit::resetMainInit() {
    // Handlers go before the loader is closed, so that nothing raised while closing can carry the
    // start any further.
    _loaderListeners.clear();
    if (_shemaLoader) {
        _shemaLoader->close();
        _shemaLoader.reset();
    }
    _initContentListeners.clear();
    if (_initContent2) {
        // Moved into a local first: the member is already null while stopContent() runs, so a
        // nested reset finds nothing to stop, and the session stays alive until the call returns.
        auto initContent = std::move(_initContent2);
        initContent->stopContent();
    }
}

void MainInit::onToggleSound() {
    ShellServices::current().sound().toggleSound();
}

// The event is not looked at, which is why callers without one can pass nullptr.
void MainInit::loadingError(const platform::events::EventPtr&) {
    showFatalErrorForm(LOADING_ERROR_TITLE, LOADING_ERROR_TEXT);
}

// Besides showing the form, this clears the loading flag in the holder.
void MainInit::securityError(const platform::events::EventPtr&) {
    showFatalErrorForm(CONNECTION_ERROR_TITLE, CONNECTION_ERROR_TEXT);
    holder().VexelLoadingStarted(false);
}

// One form serves all fatal errors: it is created on first need, and a later error replaces its
// title and text instead of stacking a second form.
void MainInit::showFatalErrorForm(const std::string& title, const std::string& text) {
    if (!_fatalErrorForm) {
        _fatalErrorForm = std::make_shared<forms::winform::WinForm>();
    }
    _fatalErrorForm->configureWinForm(title, text,
                                      client::interfaces::enums::MessageTypes::FATAL_ERROR_MESSAGE,
                                      client::interfaces::enums::OptionTypes::DEFAULT_OPTION);
    _fatalErrorForm->setRotation(params::MobileParameter::getRotationFactor());
    placeAtCenter(_fatalErrorForm, true, true);
    auto host = _initClip_mc.lock();
    // The parent check keeps a form that is already showing from being added again. If the host
    // has been destroyed, the form is configured but not attached.
    if (host && _fatalErrorForm->parent() != host) {
        host->addChild(_fatalErrorForm);
    }
}

void MainInit::placeAtCenter(const std::shared_ptr<platform::display::DisplayObject>& clip,
                             bool usePredefinedSettings, bool useVisibleFormDims) {
    if (!clip) {
        return;
    }
    double width = clip->width();
    double height = clip->height();
    auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(clip);
    // The visible right and bottom edges serve as the size, so the form is centred by what the
    // player sees and not by its full bounds.
    if (useVisibleFormDims && form) {
        width = form->visibleFormRight();
        height = form->visibleFormBottom();
    }
    log()->fine(std::string("placeAtCenter, predefined settings: ") +
                (usePredefinedSettings ? "true" : "false"));
    // A clip that is not on a stage yet is centred against the constant stage size instead.
    auto stage = clip->stage();
    double stageWidth = stage ? stage->stageWidth() : client::util::Constants::STAGE_WIDTH;
    double stageHeight = stage ? stage->stageHeight() : client::util::Constants::STAGE_HEIGHT;
    // On an 800 by 600 stage, a form with visible edges at 300 and 200 lands at x = 400 - 150 =
    // 250 and y = 300 - 100 = 200.
    clip->setX(stageWidth / 2 - width / 2);
    clip->setY(stageHeight / 2 - height / 2);
}

} // namespace content::init
