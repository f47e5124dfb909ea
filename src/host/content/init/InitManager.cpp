#include "host/content/init/InitManager.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/service/ServicePicker.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/HostList.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "host/client/interfaces/content/Content.h"
#include "host/content/init/LoadContentEvent.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/lobby/ILobbyServices.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"

#include <algorithm>
#include <map>

namespace content::init {

namespace {

namespace transportEvent = client::interfaces::transport::event;
namespace generalEvent = client::interfaces::general::event;
using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::gui::MessageLevelsEnum;
using client::settings::VariableHolder;

const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger(InitManager::LOGGER_NAME);
    return logger;
}

// What follows the OK button of a refusal.
enum class AfterRefusal { Nothing, CloseApp, MaxUsers, ReservedForLogin, GameModeDisabled };

struct Refusal {
    const char* titleKey;
    const char* textKey;
    AfterRefusal after;
    bool closesGameTransport;
};

const std::map<std::string, Refusal>& refusals() {
    static const std::map<std::string, Refusal> table{
        {"RESERVED_FOR_LOGGED_IN",
         {"initialization", "contentReserved", AfterRefusal::ReservedForLogin, false}},
        {"MAX_USERS_LIMIT", {"accessDenied", "maximumNumberOfPlayers", AfterRefusal::MaxUsers, false}},
        {"ALREADY_LOGGEDIN", {"initialization", "userAlreadyLogged", AfterRefusal::Nothing, false}},
        {"ACTION_NOT_ALLOWED",
         {"initialization", "contentInitializationFailed", AfterRefusal::Nothing, false}},
        {"EGM_CONTENT_BUSY", {nullptr, nullptr, AfterRefusal::CloseApp, true}},
        {"CONTENT_NOT_ACTIVATED",
         {"initialization", "contentNotActivated", AfterRefusal::GameModeDisabled, true}},
        {"ONLY_FOR_FAKE", {"initialization", "contentOnlyForFake", AfterRefusal::GameModeDisabled, true}},
        {"ONLY_FOR_REAL", {"initialization", "contentOnlyForReal", AfterRefusal::GameModeDisabled, true}},
        {"START_NEW_GAME_NOT_ALLOWED",
         {"cannotPlayTwoGamesTitle", "cannotPlayTwoGames", AfterRefusal::GameModeDisabled, true}},
        {"USER_PENALIZED", {"userPenalizedTitle", "userPenalized", AfterRefusal::GameModeDisabled, true}},
        {"REGULATIVE_ERROR",
         {"regulativeErrorTitle", "regulativeError", AfterRefusal::GameModeDisabled, true}},
        {"MAX_GAMES_REACHED_HTTP",
         {"maxGamesHttpErrorTitle", "maxGamesHttpError", AfterRefusal::GameModeDisabled, true}},
        {"MAX_GAMES_REACHED", {"maxGamesErrorTitle", "maxGamesError", AfterRefusal::GameModeDisabled, true}},
    };
    return table;
}

bool noneOrMinusOne(const std::optional<std::string>& value) {
    return !value || *value == "-1";
}

} // namespace

InitManager::InitManager(const ServiceFactoryPtr& serviceFactory,
                         const std::shared_ptr<platform::display::DisplayObjectContainer>& icMC,
                         IRestoreHandler* restoreHandler)
    : BaseService(serviceFactory), _icMC(icMC), _restoreHandler(restoreHandler) {}

InitManager::~InitManager() = default;

void InitManager::launchGameAsync(double contentId, double contentGroupId, double configuredContentId,
                                  double egmId, double tournamentId,
                                  const std::optional<std::string>& positionId, bool onlyForFake) {
    _launchGameCompletedEvent.reset();
    _contentGroupId = contentGroupId;
    _egmId = egmId;
    _tournamentId = tournamentId;
    _positionId = positionId;
    auto factory = initFactory();
    auto lobby = factory ? factory->getLobbyService() : nullptr;
    if (!lobby) {
        failed("no lobby service to launch the content");
        return;
    }
    _lobbyListeners.clear();
    _lobbyListeners.add(*lobby, client::lobby::LaunchGameCompletedEvent::LAUNCH_GAME_COMPLETED,
                        platform::events::typedListener<client::lobby::LaunchGameCompletedEvent>(
                            [this](const auto& event) { launchGameCompleted(event); }));
    lobby->launchGameAsync(contentId, contentGroupId, configuredContentId, onlyForFake);
}

void InitManager::launchGameCompleted(const std::shared_ptr<client::lobby::LaunchGameCompletedEvent>& event) {
    if (_stopped || !event || !event->contentLaunchConf()) {
        return;
    }
    _loadedServiceFactory = createServiceFactory(event->contentLaunchConf()->startupClass);
    handleLaunchGameCompleted(event);
}

InitManager::ServiceFactoryPtr InitManager::createServiceFactory(const std::string& startupClass) {
    if (_loadedServiceFactory) {
        return _loadedServiceFactory;
    }
    return client::service::ServicePicker::getService(startupClass);
}

void InitManager::handleLaunchGameCompleted(
    const std::shared_ptr<client::lobby::LaunchGameCompletedEvent>& event) {
    _launchGameCompletedEvent = event;
    auto factory = initFactory();
    auto initTransport = factory ? factory->getTransportService() : nullptr;
    const auto initData = initTransport ? initTransport->getData() : nullptr;
    if (initTransport) {
        initTransport->close();
    }
    const auto& conf = event->contentLaunchConf();
    auto data = std::make_shared<client::transport::TransportServiceInfo>();
    data->server(conf->server());
    data->port(conf->hasValidPort() ? static_cast<std::int32_t>(conf->port()) : 0);
    data->url(VariableHolder::getInstance().HttpTransportUrl());
    // The server names the game connection's host; only a host the operator allows is trusted.
    if (!hostAllowed(data->server()) && !(initData && initData->server() == data->server())) {
        failed("the launch names a game host that is not allowed: " + data->server());
    } else if (!conf->hasValidPort()) {
        failed("the launch names no valid game port: " + conf->communicationSettings);
    } else {
        initCommLinks(data);
    }
    reportDone(factory, event);
}

bool InitManager::hostAllowed(const std::string& server) const {
    return params::HostList::contains(_allowedGameHosts, server);
}

void InitManager::initCommLinks(const std::shared_ptr<client::transport::TransportServiceInfo>& data) {
    auto transport = _loadedServiceFactory ? _loadedServiceFactory->getTransportService() : nullptr;
    if (!transport) {
        failed("the game's service factory gives no transport");
        return;
    }
    const auto handle = [this](const platform::events::EventPtr& event) { eventHandler(event); };
    _transportListeners.clear();
    _transportListeners.add(*transport, transportEvent::TransportConnectionEvent::CONNECT, handle);
    _transportFailureListeners.clear();
    if (!_handedOver) {
        for (const char* type : {transportEvent::TransportErrorEvent::ERROR,
                                 transportEvent::TransportDisconnectionEvent::DISCONNECT,
                                 transportEvent::ServerDownEvent::SERVERDOWN,
                                 transportEvent::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED}) {
            _transportFailureListeners.add(*transport, type, handle);
        }
    }
    transport->init(data);
    transport->start();
}

void InitManager::eventHandler(const platform::events::EventPtr& event) {
    if (_stopped || !event || !_loadedServiceFactory) {
        return;
    }
    const auto factory = _loadedServiceFactory;
    const auto& type = event->type();
    auto general = factory->getGeneralService();
    if (type == transportEvent::TransportConnectionEvent::CONNECT) {
        if (general) {
            _generalListeners.remove(_keyExchangeListener);
            _keyExchangeListener = _generalListeners.add(
                *general, generalEvent::KeyExchangeDataEvent::KEY_EXCHANGE_DATA,
                [this](const platform::events::EventPtr& agreed) { eventHandler(agreed); });
            awaitRestoreAnswer();
            general->sendKeyExchangeStartAsync("");
        }
    } else if (type == generalEvent::KeyExchangeDataEvent::KEY_EXCHANGE_DATA) {
        _generalListeners.remove(_keyExchangeListener);
        auto agreed = std::dynamic_pointer_cast<generalEvent::KeyExchangeDataEvent>(event);
        if (auto transport = factory->getTransportService(); transport && agreed) {
            transport->setSecretKey(agreed->secretKey());
        }
        auto& vars = VariableHolder::getInstance();
        if (noneOrMinusOne(_contentSessionId)) {
            _contentSessionId.reset();
            if (!vars.RestoreMode()) {
                vars.ContentSessionId(std::nullopt);
            }
        }
        if (vars.loginId() && vars.loginId()->empty()) {
            vars.loginId(std::nullopt);
        }
        const auto& conf = _launchGameCompletedEvent->contentLaunchConf();
        if (general) {
            general->sendInitAsync(vars.ContentSessionId() ? vars.ContentSessionId() : _contentSessionId,
                                   vars.loginId(), conf->info->contentId, _contentGroupId,
                                   conf->info->configuredContentId, _egmId, _tournamentId, _positionId,
                                   vars.ExternalGameId(), false);
        }
    } else if (type == generalEvent::InitDataReceivedEvent::INIT_DATA_RECEIVED) {
        _generalListeners.remove(_initAnswerListener);
        auto answer = std::dynamic_pointer_cast<generalEvent::InitDataReceivedEvent>(event);
        const auto model = answer ? answer->initDataModel() : nullptr;
        if (model) {
            initData(model->contentSessionStatus, model->contentSessionId, model->loginSessionStatus,
                     model->RestoreContents);
        } else {
            failed("an Init answer of the game connection without data");
        }
    } else if (type == transportEvent::TransportErrorEvent::ERROR) {
        log()->severe("Transport error on the game connection");
        failed("transport error on the game connection");
    } else {
        // Lost before the host took charge of it: without this the start would wait for ever.
        failed(type + " on the game connection");
    }
    reportDone(factory, event);
}

void InitManager::awaitRestoreAnswer() {
    auto general = _loadedServiceFactory ? _loadedServiceFactory->getGeneralService() : nullptr;
    if (!general) {
        return;
    }
    _generalListeners.remove(_initAnswerListener);
    _initAnswerListener =
        _generalListeners.add(*general, generalEvent::InitDataReceivedEvent::INIT_DATA_RECEIVED,
                              [this](const platform::events::EventPtr& answer) { eventHandler(answer); });
}

void InitManager::initData(
    const std::optional<std::string>& contentSessionStatus,
    const std::optional<std::string>& contentSessionId, const std::optional<std::string>& loginSessionStatus,
    const std::vector<client::interfaces::general::model::RestoreDataModelPtr>& restoreList) {
    auto& vars = VariableHolder::getInstance();
    const bool loginOk = loginSessionStatus == "OK";
    const bool contentOk = contentSessionStatus == "OK";
    if (loginOk && contentOk) {
        if (auto transport = _loadedServiceFactory->getTransportService()) {
            transport->setRetryEnabled(true);
            transport->connectionInitialized();
        }
    }
    if (loginOk) {
        auto login = std::make_shared<client::interfaces::user::model::LoginDataModel>();
        login->loginId = vars.loginId().value_or("");
        login->username = vars.username().value_or("");
        login->statusCode = contentSessionStatus.value_or("");
        dispatchEvent(std::make_shared<client::interfaces::user::event::LoginUserCompletedEvent>(login));
        if (_stopped) {
            return;
        }
    } else {
        vars.loginId(std::nullopt);
        vars.username(std::nullopt);
        if (loginSessionStatus != "NONE") {
            client::settings::SharedObjectManager::ClearData(client::util::Constants::SHARED_OBJECT_NAME);
        }
    }
    if (!contentOk) {
        showRefusal(contentSessionStatus.value_or(""));
        return;
    }
    if (!vars.VexelLoadingStarted()) {
        if (!_contentSessionId && !vars.RestoreMode()) {
            vars.ContentSessionId(contentSessionId);
            if (!_restoreHandler || !_restoreHandler->checkRestore(restoreList)) {
                dispatchLoadingContentEvent();
            }
        } else if (vars.RestoreMode()) {
            dispatchLoadingContentEvent();
        }
    }
    _contentSessionId = contentSessionId;
    vars.ContentSessionId(contentSessionId);
}

void InitManager::showRefusal(const std::string& status) {
    const auto found = refusals().find(status);
    if (found == refusals().end()) {
        // A refusal without a message of its own would leave the player behind "Loading".
        failed("the game session was refused with the content status " + status);
        return;
    }
    const auto& refusal = found->second;
    const std::string title = refusal.titleKey ? getTranslations(refusal.titleKey) : BUSY_TITLE;
    const std::string text = refusal.textKey ? getTranslations(refusal.textKey) : BUSY_TEXT;
    client::interfaces::gui::FormCallback callback;
    switch (refusal.after) {
    case AfterRefusal::Nothing:
        break;
    case AfterRefusal::CloseApp:
        callback = [](const auto&) { client::interfaces::content::Content::closeApp(); };
        break;
    case AfterRefusal::MaxUsers:
        callback = [this](const auto&) { maxUsersLimitCallback(); };
        break;
    case AfterRefusal::ReservedForLogin:
        callback = [this](const auto&) { reservedForLogInCallback(); };
        break;
    case AfterRefusal::GameModeDisabled:
        callback = [this](const auto&) { gameModeDisabledCallback(); };
        break;
    }
    showMessage(title, text, OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::ERROR, std::move(callback));
    if (refusal.closesGameTransport) {
        if (auto transport = _loadedServiceFactory->getTransportService()) {
            transport->close();
        }
    }
    failed("the game session was refused with the content status " + status, true);
}

// Without a hosting page to close, the last message keeps an OK button that ends the app.
void InitManager::maxUsersLimitCallback() {
    showMessage(getTranslations("disconnected"), getTranslations("noLongerAtTable"),
                OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::FATAL_ERROR,
                [](const auto&) { client::interfaces::content::Content::closeApp(); });
    client::interfaces::content::Content::CloseBrowserWindow();
}

void InitManager::reservedForLogInCallback() {
    auto factory = initFactory();
    if (auto gui = factory ? factory->getGuiServices() : nullptr) {
        gui->hideMessage();
    }
    client::interfaces::content::Content::CloseBrowserWindow();
    client::interfaces::content::Content::closeApp();
}

void InitManager::gameModeDisabledCallback() {
    showMessage(getTranslations("disconnected"), getTranslations("disconnectedFromGame"),
                OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::FATAL_ERROR,
                [](const auto&) { client::interfaces::content::Content::closeApp(); });
    client::interfaces::content::Content::CloseBrowserWindow();
}

void InitManager::showMessage(const std::string& title, const std::string& text, int optionType, int level,
                              client::interfaces::gui::FormCallback callback) {
    auto factory = initFactory();
    auto gui = factory ? factory->getGuiServices() : nullptr;
    if (!gui) {
        log()->warning("No GUI service to show " + title);
        return;
    }
    auto request = std::make_shared<client::interfaces::gui::ConfigFormModel>();
    request->setTitle(title);
    request->setMessage(text);
    request->setMessageType(MessageTypes::ERROR_MESSAGE);
    request->setOptionType(optionType);
    request->setMessageLevel(level);
    request->setCallbackRef(std::move(callback));
    auto host = _icMC.lock();
    request->setScreenLocker(
        client::gui::components::LockScreen::create(host ? host->width() : 0, host ? host->height() : 0));
    gui->showMessage(request);
}

std::string InitManager::getTranslations(const std::string& key) const {
    auto factory = initFactory();
    auto localization = factory ? factory->getLocalizationService() : nullptr;
    auto gui = factory ? factory->getGuiServices() : nullptr;
    if (!localization) {
        return key;
    }
    return localization
        ->getTranslation(gui ? gui->Language() : VariableHolder::getInstance().Language(),
                         client::interfaces::content::Content::LOCALIZATION_CLASSNAME, key)
        .value_or(key);
}

void InitManager::dispatchLoadingContentEvent() {
    auto load = std::make_shared<LoadContentEvent>();
    load->serviceFactory = _loadedServiceFactory;
    load->contentLaunchConf =
        _launchGameCompletedEvent ? _launchGameCompletedEvent->contentLaunchConf() : nullptr;
    dispatchEvent(load);
}

void InitManager::gameLoaded() {
    _handedOver = true;
    _transportFailureListeners.clear();
}

void InitManager::stopContent() {
    _stopped = true;
    _lobbyListeners.clear();
    _transportListeners.clear();
    _transportFailureListeners.clear();
    _generalListeners.clear();
    if (!_handedOver && _loadedServiceFactory) {
        if (auto transport = _loadedServiceFactory->getTransportService()) {
            transport->close();
        }
    }
}

void InitManager::failed(const std::string& reason, bool messageShown) {
    log()->severe("The game session cannot open: " + reason);
    if (_startFailed && !_stopped) {
        _startFailed(reason, messageShown);
    }
}

void InitManager::reportDone(const ServiceFactoryPtr& factory, const platform::events::EventPtr& event) {
    if (auto eventServices = factory ? factory->getEventServices() : nullptr) {
        eventServices->handleEventDone(event);
    }
}

} // namespace content::init
