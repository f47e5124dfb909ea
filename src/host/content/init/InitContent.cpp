/*
 * Runs the start of a game over the init connection: it connects, agrees on a key, sends Init,
 * judges the answer and has the opener launch the game, then relays load, login and deposit events
 * to whoever listens on this object. Most events pass through one handler that picks the step by
 * event type. Answers and errors that come before the translated texts wait for them on timers.
 * Two flags hold off late callbacks: _stopped for a session taken down, _startEnded for a start
 * that failed. startContent clears both, so the same object can start again after a failed socket.
 */
#include "host/content/init/InitContent.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/client/util/StrictNumber.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/services/gui/GuiServices.h"
#include "host/content/init/IShellServices.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/LoadContentEvent.h"
#include "host/content/init/LoginMechanismType.h"
#include "host/content/init/MainInit.h"
#include "host/forms/registerForm/RegisterForm.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/lobby/ILobbyServices.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/money/model/AddDepositModel.h"
#include "session/client/interfaces/user/IUserServices.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"
#include "session/client/lobby/LaunchGameCompletedEvent.h"

#include <map>

namespace content::init {

namespace {

namespace transportEvent = client::interfaces::transport::event;
namespace generalEvent = client::interfaces::general::event;
using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::gui::MessageLevelsEnum;
using client::interfaces::user::event::LoginUserCompletedEvent;
using client::settings::VariableHolder;

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger(InitContent::LOGGER_NAME);
    return logger;
}

// The message for one refused login. The fallback texts are used while the translations are not
// loaded, the keys once they are.
struct LoginMessage {
    const char* fallback;
    const char* key;
    int type;
    // True gives the message a callback that closes the browser window.
    bool toClose;
    int level;
    const char* titleFallback = "Login";
    const char* titleKey = "login";
};

// Keyed by the status code of the login answer, compared exactly. USER_ON_BLACK_LIST and
// BLACK_LIST_ERROR lead to the same message; these two and RESPONSIBLE_GAMING_ERROR close the
// window afterwards, and the other rows leave it open for another try.
const std::map<std::string, LoginMessage>& loginMessages() {
    static const std::map<std::string, LoginMessage> table{
        {"ALREADY_LOGGEDIN",
         {"User is already logged in. Please logout first and try again.", "alreadyLoggedIn",
          MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE, false, MessageLevelsEnum::SERVER_MESSAGE}},
        {"AUTHENTICATION_FAILED",
         {"Authentication failed. Please login with a valid username and password.", "authenticationFailed",
          MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE, false, MessageLevelsEnum::SERVER_MESSAGE}},
        {"AUTHORIZATION_FAILED",
         {"Authorization failed. Please login with a valid username and password.", "authorizationFailed",
          MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE, false, MessageLevelsEnum::SERVER_MESSAGE}},
        {"LOGIN_EXCEPTION",
         {"Exception occured during login", "exceptionLogin", MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE,
          false, MessageLevelsEnum::SERVER_MESSAGE}},
        {"USER_ON_BLACK_LIST",
         {"User on black list. Login failed.", "blackList", MessageTypes::ERROR_MESSAGE, true,
          MessageLevelsEnum::ERROR}},
        {"BLACK_LIST_ERROR",
         {"User on black list. Login failed.", "blackList", MessageTypes::ERROR_MESSAGE, true,
          MessageLevelsEnum::ERROR}},
        {"ACCOUNT_DISABLED",
         {"Your account has been disabled.", "disabledAccount", MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE,
          false, MessageLevelsEnum::SERVER_MESSAGE}},
        {"RESPONSIBLE_GAMING_ERROR",
         {"Player time limit exceeded. Cannot login, please try later.", "responsibleGamingError",
          MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE, true, MessageLevelsEnum::SERVER_MESSAGE,
          "Responsible gaming error", "responsibleGamingErrorTitle"}},
    };
    return table;
}

// Taken for a status code outside the table, so that a refusal with a new code still shows the
// player something.
const LoginMessage LOGIN_FAILED{"Login failed.", "loginFailed", MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE,
                                false, MessageLevelsEnum::SERVER_MESSAGE};

// An id of a restore entry; an empty or unreadable text is 0.
double entryNumber(std::string_view name, const std::string& text) {
    using client::util::StrictNumber;
    return text.empty() ? 0 : StrictNumber::read(*log(), name, text, StrictNumber::ID, 0);
}

bool sharedObjectLogin() {
    return LoginMechanismType::is(VariableHolder::getInstance().LoginMechanism(),
                                  LoginMechanismType::SHARED_OBJECT_LOGIN);
}

} // namespace

std::shared_ptr<InitContent> InitContent::create(const InitContentArguments& arguments) {
    return std::shared_ptr<InitContent>(new InitContent(arguments));
}

// The host movie arrives as a weak pointer and is locked once here; if it is already gone, the
// base content is given null.
InitContent::InitContent(const InitContentArguments& arguments)
    : Content(arguments.hostMovie.lock()), _commParams(arguments.transportData),
      _contentId(arguments.contentId), _configuredContentId(arguments.configuredContentId),
      _configuredContentGroupId(arguments.configuredContentGroupId), _egmId(arguments.egmId),
      _tournamentId(arguments.tournamentId), _positionId(arguments.positionId),
      _allowedGameHosts(arguments.allowedGameHosts) {}

// Inside a destructor this call runs the stopContent of this class, not an override further down.
// It has to run because the listeners and timers hold a bare this.
InitContent::~InitContent() {
    stopContent();
}

// Serves both the first start and the restart after a failed socket. Clearing the two flags lets
// events through again.
void InitContent::startContent(const ServiceFactoryPtr& serviceFactory) {
    _stopped = false;
    _startEnded = false;
    // The factory passed in counts only when the content already holds one. On a first start it is
    // ignored and a new one is made below.
    auto factory = getServiceFactory() ? serviceFactory : nullptr;
    if (!factory) {
        factory = std::make_shared<client::service::ServiceFactory>();
    }
    Content::startContent(factory);
    setupServices();
    VariableHolder::getInstance().DefaultServiceFactory(factory);
    getLocalizationFromServer();
    if (auto transport = factory->getTransportService()) {
        _sessionListeners.add(*transport, transportEvent::ServerDownEvent::SERVERDOWN,
                              [this](const platform::events::EventPtr& event) { handleServerDown(event); });
    }
}

// The base start binds the content to the factory first, so the session's services all come
// from the factory the base content holds.
void InitContent::setupServices() {
    auto factory = getServiceFactory();
    factory->setGuiServices(std::make_shared<services::gui::GuiServices>());
    // Made now, so that it is registered with the connection before a chat element can arrive.
    factory->getChatService();
    if (auto user = factory->getUserService()) {
        _sessionListeners.add(*user, LoginUserCompletedEvent::LOGIN_USER_COMPLETED,
                              [this](const platform::events::EventPtr& event) { eventHandler1(event); });
    }
    // Without a transport the start ends here, and the driver hears of it through the
    // StartFailedEvent.
    auto transport = factory->getTransportService();
    if (!transport) {
        startFailed("no transport for the init connection");
        return;
    }
    // The four types share one handler. It has branches of its own for CONNECT and DISCONNECT,
    // while the two error types fall through to its last one.
    for (const char* type : {transportEvent::TransportConnectionEvent::CONNECT,
                             platform::net::ErrorEvent::IO_ERROR, platform::net::ErrorEvent::SECURITY_ERROR,
                             transportEvent::TransportDisconnectionEvent::DISCONNECT}) {
        _sessionListeners.add(*transport, type,
                              [this](const platform::events::EventPtr& event) { eventHandler1(event); });
    }
    _sessionListeners.add(
        *transport, transportEvent::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED,
        [this](const platform::events::EventPtr& event) { disconnectFinishedEventHandler(event); });
    // Starting comes after the listeners are in place, so that a connect or an error raised during
    // start() is not missed.
    transport->init(_commParams);
    transport->start();
}

// The flag follows this chain only: after a restart the base content's own mark is already set,
// and an early Init answer must again wait for all three classes.
void InitContent::getLocalizationFromServer() {
    _localizationLoadedFlag = false;
    loadLocalization();
}

// The base is told of each class, but only LOCALIZATION_WINFORM_CLASSNAME sets the flag. Until
// then waiting Init answers and server errors keep retrying and text() returns its fallbacks;
// afterwards the result stays true for whichever class is reported.
bool InitContent::localizationReady(const std::string& className) {
    Content::localizationReady(className);
    if (className == LOCALIZATION_WINFORM_CLASSNAME) {
        _localizationLoadedFlag = true;
    }
    return _localizationLoadedFlag;
}

// A start without trouble passes here as CONNECT, KEY_EXCHANGE_DATA, INIT_DATA_RECEIVED and
// finally LOAD_CONTENT from the opener. The first two steps each send the request whose answer
// brings the next. Login and cash-in answers come in by the same door, from the init session's
// services or from the game's.
void InitContent::eventHandler1(const platform::events::EventPtr& event) {
    if (_stopped || !event) {
        return;
    }
    auto factory = getServiceFactory();
    auto general = factory ? factory->getGeneralService() : nullptr;
    const auto& type = event->type();
    if (type == transportEvent::TransportConnectionEvent::CONNECT) {
        if (general) {
            // Emptied first, so that a second CONNECT leaves one listener of each kind. Two key
            // listeners would send the Init request twice.
            _generalListeners.clear();
            _generalListeners.add(
                *general, generalEvent::KeyExchangeDataEvent::KEY_EXCHANGE_DATA,
                [this](const platform::events::EventPtr& agreed) { eventHandler1(agreed); });
            _generalListeners.add(
                *general, generalEvent::InitDataReceivedEvent::INIT_DATA_RECEIVED,
                [this](const platform::events::EventPtr& answer) { eventHandler1(answer); });
            general->sendKeyExchangeStartAsync("");
        }
        dispatchEvent(std::make_shared<transportEvent::TransportConnectionEvent>());
    } else if (type == generalEvent::KeyExchangeDataEvent::KEY_EXCHANGE_DATA) {
        auto agreed = std::dynamic_pointer_cast<generalEvent::KeyExchangeDataEvent>(event);
        // The agreed key is handed to the transport before the Init request goes out, as that is
        // the first request sent after the agreement.
        if (auto transport = factory->getTransportService(); transport && agreed) {
            transport->setSecretKey(agreed->secretKey());
        }
        const auto& vars = VariableHolder::getInstance();
        if (general) {
            general->sendInitAsync(vars.ContentSessionId(), vars.loginId(), vars.initialContentId(), -1,
                                   vars.initialConfiguredContentId(), -1, -1, std::nullopt,
                                   vars.ExternalGameId(), false);
        }
    } else if (type == generalEvent::InitDataReceivedEvent::INIT_DATA_RECEIVED) {
        // Both listeners go with the first Init answer, so a later one on this service does not
        // judge the start again. The return skips the report at the end because initAnswered makes
        // its own.
        _generalListeners.clear();
        initAnswered(event);
        return;
    } else if (type == LoginUserCompletedEvent::LOGIN_USER_COMPLETED) {
        loginCompleted(event);
    } else if (type == LoadContentEvent::LOAD_CONTENT) {
        // A load that arrives after the start has failed is reported as handled but not passed on,
        // so listeners do not get a game after being told of the failure.
        if (_startEnded) {
            reportDone(event);
            return;
        }
        auto load = std::dynamic_pointer_cast<LoadContentEvent>(event);
        // A new event is raised on this object with the same factory and launch configuration. If
        // the cast failed, it goes out with both fields at their defaults.
        auto relayed = std::make_shared<LoadContentEvent>();
        if (load) {
            relayed->serviceFactory = load->serviceFactory;
            relayed->contentLaunchConf = load->contentLaunchConf;
        }
        dispatchEvent(relayed);
    } else if (type ==
               client::interfaces::money::event::CashInResponseReceivedEvent::CASH_IN_RESPONSE_RECEIVED) {
        auto cashIn =
            std::dynamic_pointer_cast<client::interfaces::money::event::CashInResponseReceivedEvent>(event);
        dispatchEvent(std::make_shared<client::interfaces::money::event::CashInResponseReceivedEvent>(
            cashIn ? cashIn->StatusModel() : nullptr));
    } else if (type == transportEvent::TransportDisconnectionEvent::DISCONNECT) {
        // Lost before the launch answer closed it: the start cannot go on.
        startFailed("the init connection was lost");
    } else {
        // Reached by IO_ERROR and SECURITY_ERROR. Null will do, since handleServerDown reads
        // nothing from its event and only hands it to its own retry.
        handleServerDown(nullptr);
    }
    reportDone(event);
}

// An answer that comes before the texts waits for them, looked at again every 500 ms.
void InitContent::initAnswered(const platform::events::EventPtr& event) {
    if (_stopped || _startEnded) {
        return;
    }
    if (!_localizationLoadedFlag) {
        log()->fine("The Init answer waits for the texts");
        // The lambda holds the event, so the answer outlives this dispatch, and the timer id is
        // kept for cancelRetries. If the texts are ready 1200 ms after the answer, it is looked at
        // again after 500, 1000 and 1500 ms and judged at the last.
        _retries.push_back(platform::loop::CurrentScheduler::get().callLater(
            INIT_ANSWER_RETRY_MS, [this, event] { initAnswered(event); }));
        reportDone(event);
        return;
    }
    auto answer = std::dynamic_pointer_cast<generalEvent::InitDataReceivedEvent>(event);
    if (const auto model = answer ? answer->initDataModel() : nullptr) {
        initData(model->contentSessionStatus, model->contentSessionId, model->loginSessionStatus,
                 model->serverVersion);
    } else {
        startFailed("an Init answer of the init connection without data");
    }
    reportDone(event);
}

// Judges the login status first, then the content status. A login that is not OK does not end the
// start by itself: with "NONE" and a content status of "OK" the game is launched without a login
// id. An absent status is unequal to each text compared here, so it counts as not OK.
void InitContent::initData(const std::optional<std::string>& contentSessionStatus,
                           const std::optional<std::string>& contentSessionId,
                           const std::optional<std::string>& loginSessionStatus,
                           const std::optional<std::string>& serverVersion) {
    auto& vars = VariableHolder::getInstance();
    if (auto host = std::dynamic_pointer_cast<InitMovie>(mainMovieMC())) {
        host->setServerVersion(serverVersion.value_or(""));
    }
    if (loginSessionStatus != "OK") {
        vars.loginId(std::nullopt);
        vars.username(std::nullopt);
        // "NONE" leaves the shared object alone. Other statuses that are not OK, an absent one
        // included, clear it.
        if (loginSessionStatus != "NONE") {
            client::settings::SharedObjectManager::ClearData(client::util::Constants::SHARED_OBJECT_NAME);
        }
        if (loginSessionStatus == "EXPIRED") {
            // The shared data was cleared just above, so the reload does not find it again. This
            // path raises no StartFailedEvent.
            if (sharedObjectLogin()) {
                reloadContent();
                return;
            }
            showMessage([this](const auto&) { closeBrowserWindow(); },
                        getTranslations("error", _localizationClassName),
                        getTranslations("sessionExpired", _localizationClassName),
                        MessageTypes::ERROR_MESSAGE, OptionTypes::DEFAULT_OPTION, nullptr, nullptr,
                        std::nullopt, std::nullopt, false, nullptr, MessageLevelsEnum::FATAL_ERROR);
            // The true says that the player already has a message, so the driver does not lay its
            // connection-error form over it.
            startFailed("the login session expired", true);
            return;
        }
    }
    if (contentSessionStatus != "OK") {
        const std::string title = text("initialization", "Initialization");
        if (contentSessionStatus == "BLACK_LIST_ERROR") {
            showPopup(title, text("blackList", "You are on black list."), MessageLevelsEnum::ERROR, 0, 0,
                      true);
            startFailed("the user is on the black list", true);
            return;
        }
        // Comes before the general message, so that an unauthorized login of this mechanism
        // reloads instead of showing a failure.
        if (loginSessionStatus == "UNAUTHORIZED" && sharedObjectLogin()) {
            reloadContent();
            return;
        }
        // Also for an unauthorized login of another mechanism, which would otherwise show nothing.
        showMessage([this](const auto&) { closeBrowserWindow(); }, title,
                    text("initFailed", "Initialization failed."), MessageTypes::ERROR_MESSAGE,
                    OptionTypes::DEFAULT_OPTION, nullptr, nullptr, std::nullopt, std::nullopt, false, nullptr,
                    MessageLevelsEnum::ERROR);
        startFailed("the init session was refused with the content status " +
                        contentSessionStatus.value_or("none"),
                    true);
        return;
    }
    // Tested before the assignment below: the other way round, a first answer carrying an id would
    // look like a repeated one and the game would not be launched. Once an id is held, a further
    // answer only replaces it.
    if (!_contentSessionId) {
        launchGameAsync();
    }
    _contentSessionId = contentSessionId;
    vars.ContentSessionId(contentSessionId);
}

// The caller's fallback is used only while the texts are missing, as getTranslations has nothing
// complete to read before then.
std::string InitContent::text(const std::string& key, const std::string& fallback) const {
    return _localizationLoadedFlag ? getTranslations(key, _localizationClassName) : fallback;
}

// A lock width of 0 adds no lock screen, as with the black list message; the server-down message
// passes the stage size and gets one. Without a GUI service nothing is shown, and the caller is
// not told.
void InitContent::showPopup(const std::string& title, const std::string& message, int level, double lockWidth,
                            double lockHeight, bool toClose) {
    auto factory = getServiceFactory();
    auto gui = factory ? factory->getGuiServices() : nullptr;
    if (!gui) {
        return;
    }
    auto request = std::make_shared<client::interfaces::gui::ConfigFormModel>();
    request->setTitle(title);
    request->setMessage(message);
    request->setMessageType(MessageTypes::ERROR_MESSAGE);
    request->setOptionType(OptionTypes::DEFAULT_OPTION);
    request->setMessageLevel(level);
    request->setRotate(params::MobileParameter::getRotationFactor());
    if (lockWidth > 0) {
        request->setScreenLocker(client::gui::components::LockScreen::create(lockWidth, lockHeight));
    }
    if (toClose) {
        request->setCallbackRef([this](const auto&) { closeBrowserWindow(); });
    }
    gui->showMessage(request);
}

void InitContent::loginCompleted(const platform::events::EventPtr& event) {
    // One login answer ends the listening on the game's services. Deposit listeners share this
    // list, so they go too.
    _gameServiceListeners.clear();
    auto login = std::dynamic_pointer_cast<LoginUserCompletedEvent>(event);
    if (!login || !login->loginData()) {
        return;
    }
    const auto& code = login->loginData()->statusCode;
    if (code != "OK") {
        // "ACCOUNT_DISABLED" finds its row and shows a message without a callback. A code such as
        // "OTHER" is not in the table and takes LOGIN_FAILED.
        const auto found = loginMessages().find(code);
        const auto& message = found != loginMessages().end() ? found->second : LOGIN_FAILED;
        client::interfaces::gui::FormCallback callback;
        if (message.toClose) {
            callback = [this](const auto&) { closeBrowserWindow(); };
        }
        showMessage(std::move(callback), text(message.titleKey, message.titleFallback),
                    text(message.key, message.fallback), message.type, OptionTypes::DEFAULT_OPTION, nullptr,
                    nullptr, std::nullopt, std::nullopt, false, nullptr, message.level);
    }
    // Sent for refused logins as well as accepted ones, so a listener has to read the status code.
    // An answer without login data has already returned above and is not passed on.
    dispatchEvent(login->clone());
}

// One opener serves this object from the first launch on: a further launch gets the same one, with
// its allowed hosts and failure callback already set.
std::shared_ptr<InitManager> InitContent::createInitManager() {
    if (!_initManager) {
        _initManager = std::make_shared<InitManager>(getServiceFactory(), mainMovieMC(), this);
        _initManager->allowGameHosts(_allowedGameHosts);
        _initManager->onStartFailed(
            [this](const std::string& reason, bool messageShown) { startFailed(reason, messageShown); });
    }
    return _initManager;
}

void InitContent::launchGameAsync() {
    if (_startEnded) {
        return;
    }
    auto opener = createInitManager();
    // Emptied so that a repeated launch does not listen twice, which would relay each load and
    // login twice.
    _openerListeners.clear();
    for (const char* type : {LoadContentEvent::LOAD_CONTENT, LoginUserCompletedEvent::LOGIN_USER_COMPLETED}) {
        _openerListeners.add(*opener, type,
                             [this](const platform::events::EventPtr& event) { eventHandler1(event); });
    }
    if (auto lobby = getServiceFactory()->getLobbyService()) {
        _openerListeners.add(
            *lobby, client::lobby::LaunchGameCompletedEvent::LAUNCH_GAME_COMPLETED,
            [this](const platform::events::EventPtr& event) { handleLaunchGameCompleted(event); }, 1);
    }
    opener->launchGameAsync(_contentId, _configuredContentGroupId, _configuredContentId, _egmId,
                            _tournamentId, _positionId, false);
}

// Runs before the opener's own handler of the same answer.
void InitContent::handleLaunchGameCompleted(const platform::events::EventPtr& event) {
    auto launched = std::dynamic_pointer_cast<client::lobby::LaunchGameCompletedEvent>(event);
    if (launched && launched->contentLaunchConf()) {
        MainInit::setPageTitle(launched->contentLaunchConf()->info->name);
    }
}

// Looks at the front entry only: of three unfinished games the other two are left alone. False
// covers an empty list, a null front entry and a game this app does not have.
bool InitContent::checkRestore(
    const std::vector<client::interfaces::general::model::RestoreDataModelPtr>& restoreList) {
    if (restoreList.empty() || !restoreList.front()) {
        return false;
    }
    return restoreSelected(*restoreList.front());
}

// Moves the start from the chosen game to the unfinished one and asks for it on the game
// connection. True means that the chosen game must not be loaded now, either because the request
// is out or because the start has failed.
bool InitContent::restoreSelected(const client::interfaces::general::model::RestoreDataModel& entry) {
    const double contentId = entryNumber("ContentId", entry.ContentId);
    // Runs before a field is changed, so that a refused entry leaves the ids of the chosen game as
    // they were.
    if (!chooseUnfinishedGame(entry.ContentId, contentId)) {
        log()->warning("The unfinished game of content id \"" + entry.ContentId +
                       "\" is no game of this app; the chosen game opens without restoring it");
        return false;
    }
    _contentId = contentId;
    _configuredContentId = entryNumber("ConfiguredContentId", entry.ConfiguredContentId);
    _configuredContentGroupId = entryNumber("ContentGroup", entry.ContentGroup);
    auto& vars = VariableHolder::getInstance();
    vars.ContentSessionId(entry.ContentSessionId);
    vars.RestoreMode(true);
    if (auto restore = std::dynamic_pointer_cast<client::interfaces::restore::IRestoreService>(
            getServiceFactory()->getGeneralService())) {
        restore->startRestoreMode();
    }
    // The request goes out on the connection the opener has made for the game, not on the init
    // connection.
    auto gameFactory = _initManager ? _initManager->LoadedServiceFactory() : nullptr;
    auto gameGeneral = gameFactory ? gameFactory->getGeneralService() : nullptr;
    if (!gameGeneral) {
        startFailed("no game connection to restore the unfinished game on");
        // Still true, although nothing was sent: false would tell the caller that there is nothing
        // to restore, after the start has already been ended.
        return true;
    }
    // Told before the request is sent, so that the opener expects the answer however soon it
    // comes.
    _initManager->awaitRestoreAnswer();
    // Carries the session id of the unfinished game and true as its last argument, where the
    // ordinary Init request passes false.
    gameGeneral->sendInitAsync(entry.ContentSessionId, vars.loginId(), _contentId, _configuredContentGroupId,
                               _configuredContentId, entryNumber("EgmId", entry.EgmId), -1, std::nullopt,
                               vars.ExternalGameId(), true);
    return true;
}

// With a _contentId of 1207, the entry "1207" passes without touching the start menu, while "1300"
// passes only if there is a menu and it knows that game. An empty text was read as 0 and is not
// offered to the menu.
bool InitContent::chooseUnfinishedGame(const std::string& contentId, double value) {
    if (value == _contentId) {
        return true;
    }
    const auto startMenu = InitMovie::startMenu();
    return value > 0 && startMenu && startMenu->chooseGame(contentId);
}

// The popup is built from translated texts, so the error is held back until they are loaded. When
// several errors are waiting, the first to get through ends the start, and startFailed cancels the
// rest, so the player sees one popup.
void InitContent::handleServerDown(const platform::events::EventPtr& event) {
    if (_stopped || _startEnded) {
        return;
    }
    if (!_localizationLoadedFlag) {
        _retries.push_back(platform::loop::CurrentScheduler::get().callLater(
            SERVER_DOWN_RETRY_MS, [this, event] { handleServerDown(event); }));
        return;
    }
    showPopup(getTranslations("IOerror", _localizationClassName),
              getTranslations("serverNotAvailable", _localizationClassName), MessageLevelsEnum::SERVER_ERROR,
              client::util::Constants::STAGE_WIDTH, client::util::Constants::STAGE_HEIGHT, true);
    startFailed("the server is not available", true);
}

// Goes through stopSession because stopContent would also set _stopped and stop the opener. The
// factory is fetched before anything is stopped, then stopped itself and handed to the new start.
void InitContent::disconnectFinishedEventHandler(const platform::events::EventPtr& event) {
    if (_stopped || _startEnded) {
        return;
    }
    log()->info("The socket could not connect; the init session starts again over HTTP");
    auto factory = getServiceFactory();
    stopSession();
    factory->stopContent();
    startContent(factory);
    reportDone(event);
}

// The waiting timers call back on a bare this, so they have to go before the session is restarted,
// ended or destroyed.
void InitContent::cancelRetries() {
    for (auto id : _retries) {
        platform::loop::CurrentScheduler::get().cancel(id);
    }
    _retries.clear();
}

// The part of stopping that a restart and a final stop share; it leaves the flags and the opener
// alone. Timers and listeners go first, so that events raised while the services stop do not come
// back into this session.
void InitContent::stopSession() {
    cancelRetries();
    _sessionListeners.clear();
    _generalListeners.clear();
    if (auto factory = getServiceFactory()) {
        if (auto gui = factory->getGuiServices()) {
            gui->stopContent();
        }
    }
    Content::stopContent();
}

// Also stops the opener, so that a game session still opening is closed and a late
// "loadContent" reaches nobody.
void InitContent::stopContent() {
    // Makes a second call do nothing, such as the destructor's after the driver has already
    // stopped the session.
    if (_stopped) {
        return;
    }
    stopSession();
    _stopped = true;
    _openerListeners.clear();
    _gameServiceListeners.clear();
    if (_initManager) {
        _initManager->stopContent();
    }
}

// Picks the connection for login, registration and deposit. While the init connection is open its
// own factory is used; once that is closed, as after the launch answer, the one VariableHolder
// gives out takes over. Callers check the result for null.
InitContent::ServiceFactoryPtr InitContent::operationsFactory() const {
    auto own = getServiceFactory();
    auto transport = own ? own->getTransportService() : nullptr;
    if (!transport || transport->isClosed()) {
        return VariableHolder::getInstance().getServiceFactory();
    }
    return own;
}

void InitContent::loginUser(const std::string& userName, const std::string& password, bool switchUser) {
    auto factory = operationsFactory();
    auto user = factory ? factory->getUserService() : nullptr;
    if (!user) {
        return;
    }
    // The session's own user service is listened to from the start.
    _gameServiceListeners.clear();
    // The session's own user service got its listener in setupServices. A second one here would
    // handle the same answer twice and relay the login twice.
    if (factory != getServiceFactory()) {
        _gameServiceListeners.add(*user, LoginUserCompletedEvent::LOGIN_USER_COMPLETED,
                                  [this](const platform::events::EventPtr& event) { eventHandler1(event); });
    }
    user->loginUserAsync(nullptr, userName, password, switchUser);
}

void InitContent::logoutUser() {
    auto factory = operationsFactory();
    if (auto user = factory ? factory->getUserService() : nullptr) {
        user->logoutUser();
    }
}

bool InitContent::registerUser(const forms::registerForm::RegistrationModel& registration) {
    auto factory = operationsFactory();
    auto user = factory ? factory->getUserService() : nullptr;
    auto transport = factory ? factory->getTransportService() : nullptr;
    // The transport is tested again because operationsFactory looks at the init connection only,
    // and the one it falls back on may be closed as well.
    if (!user || !transport || transport->isClosed()) {
        return false;
    }
    auto model = std::make_shared<client::interfaces::user::model::CreateUserModel>();
    model->firstName = registration.FirstName;
    model->lastName = registration.LastName;
    model->userName = registration.UserName;
    model->password = registration.Password;
    model->email = registration.Email;
    model->description = registration.description;
    model->culture = registration.culture;
    model->dateOfBirth = registration.dateOfBirth;
    model->country = registration.country;
    model->gender = registration.gender;
    model->nickName = registration.nickName;
    user->createUserAsync(nullptr, model);
    // True says that the request was handed to the user service, not that an account was created.
    return true;
}

bool InitContent::addDeposit(double amount) {
    const auto& loginId = VariableHolder::getInstance().loginId();
    auto factory = operationsFactory();
    auto money = factory ? factory->getMoneyService() : nullptr;
    // A missing money service gives the same false as a missing or empty login id, so the caller
    // cannot tell the cases apart.
    if (!loginId || loginId->empty() || !money) {
        return false;
    }
    auto deposit = std::make_shared<client::interfaces::money::model::AddDepositModel>();
    deposit->amount = amount;
    deposit->CreditType = 1;
    // The answer comes back through eventHandler1, which raises a new cash-in event with the same
    // status model on this object.
    _gameServiceListeners.add(
        *money, client::interfaces::money::event::CashInResponseReceivedEvent::CASH_IN_RESPONSE_RECEIVED,
        [this](const platform::events::EventPtr& event) { eventHandler1(event); });
    money->addDepositAsync(nullptr, deposit);
    return true;
}

// Ends the start once: the first reason reaches the driver and later ones are dropped. It closes
// the init connection but leaves the session's listeners in place until stopContent.
void InitContent::startFailed(const std::string& reason, bool messageShown) {
    if (_stopped || _startEnded) {
        return;
    }
    // Set before the transport is closed. If close() raises DISCONNECT, that comes back here
    // through eventHandler1 and stops at the check above; otherwise the driver could get a second
    // failure, with messageShown false, and cover the message already on screen.
    _startEnded = true;
    cancelRetries();
    if (auto factory = getServiceFactory(); factory && factory->getTransportService()) {
        factory->getTransportService()->close();
    }
    dispatchEvent(std::make_shared<StartFailedEvent>(reason, messageShown));
}

// Tells the event service that this object has finished with the event. Without a factory or an
// event service it does nothing, so handlers can call it at any stage.
void InitContent::reportDone(const platform::events::EventPtr& event) {
    auto factory = getServiceFactory();
    if (auto eventServices = factory ? factory->getEventServices() : nullptr) {
        eventServices->handleEventDone(event);
    }
}

} // namespace content::init
