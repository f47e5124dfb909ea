/*
 * Runs the start-up conversation with the server for a new service factory and reports the outcome
 * as an event. CreateAndInitializeSF starts the transport; its connect event starts the key
 * exchange; the key answer sets the secret key and sends the init request; the init answer goes to
 * InitData, which checks the sessions and dispatches the finished factory. Each step is triggered
 * by the event of the one before, so the order is fixed by which listeners are registered when.
 * Failures detected on the way end in fail, which drops the listeners and dispatches the failure
 * event.
 */
#include "client/service/ServiceFactoryCreator.h"

#include "client/interfaces/event/IEventServices.h"
#include "client/interfaces/general/IGeneralServices.h"
#include "client/interfaces/general/event/InitDataReceivedEvent.h"
#include "client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "client/interfaces/transport/ITransportServices.h"
#include "client/interfaces/transport/event/ServerDownEvent.h"
#include "client/interfaces/transport/event/TransportConnectionEvent.h"
#include "client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "client/interfaces/transport/event/TransportErrorEvent.h"
#include "client/service/ServiceFactory.h"
#include "client/service/ServiceFactoryCreatedAndInitializedEvent.h"
#include "client/service/ServiceFactoryCreationFailedEvent.h"
#include "client/settings/SharedObjectManager.h"
#include "client/settings/VariableHolder.h"
#include "client/util/Constants.h"
#include "logging/Logger.h"

namespace client::service {

namespace transportEvent = interfaces::transport::event;
using interfaces::general::event::InitDataReceivedEvent;
using interfaces::general::event::KeyExchangeDataEvent;

namespace {

// Both differ from OK, but NONE leaves the shared object data alone and EXPIRED ends the start-up.
const std::string LOGIN_STATUS_NONE = "NONE";
const std::string LOGIN_STATUS_EXPIRED = "EXPIRED";
constexpr double CONTENT_GROUP_ID = -1;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.service.ServiceFactoryCreator");
    return *instance;
}

} // namespace

// Only stores the values. Apart from the transport parameters, they are first used in the init
// request, after the key exchange.
ServiceFactoryCreator::ServiceFactoryCreator(
    interfaces::transport::ITransportServiceInfoPtr transportParameters, double contentId,
    double configuredContentId, std::optional<std::string> loginSessionId, double egmId, double tournamentId,
    std::optional<std::string> positionId)
    : _transportParameters(std::move(transportParameters)), _contentId(contentId),
      _configuredContentId(configuredContentId), _loginSessionId(std::move(loginSessionId)), _egmId(egmId),
      _tournamentId(tournamentId), _positionId(std::move(positionId)) {}

// Every call begins with a new factory, so it can also be used to start over.
void ServiceFactoryCreator::CreateAndInitializeSF() {
    _serviceFactory = std::make_shared<ServiceFactory>();
    const auto transport = _serviceFactory->getTransportService();
    if (!transport) {
        fail("no transport");
        return;
    }
    // Drops what an earlier run registered, so that its transport can no longer drive this one.
    _transportListeners.clear();
    _transportListeners.add(*transport, transportEvent::TransportConnectionEvent::CONNECT,
                            [this](const platform::events::EventPtr& event) { eventHandler1(event); });
    // Without these the creator would wait for ever on a server that cannot be reached.
    for (const char* type :
         {transportEvent::ServerDownEvent::SERVERDOWN, transportEvent::TransportErrorEvent::ERROR,
          transportEvent::TransportDisconnectionEvent::DISCONNECT,
          transportEvent::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED}) {
        _transportListeners.add(*transport, type, [this](const platform::events::EventPtr& event) {
            fail("transport event " + event->type());
        });
    }
    // The listeners are in place before init and start, so an event raised during either call is
    // not missed.
    transport->init(_transportParameters);
    transport->start();
}

// Checks the login first and the content session second. With login NONE and content OK, the
// stored login id and username are forgotten, the shared object data stays, and the start-up
// succeeds without a login.
void ServiceFactoryCreator::InitData(const std::optional<std::string>& contentSessionStatus,
                                     const std::optional<std::string>& contentSessionId,
                                     const std::optional<std::string>& loginSessionStatus,
                                     const std::optional<std::string>& serverVersion) {
    auto& settings = settings::VariableHolder::getInstance();
    // A missing status is unequal to any text, so it is handled as not OK and also clears the
    // shared object data below.
    if (loginSessionStatus != util::Constants::LOGIN_STATUS_CODE_OK) {
        settings.loginId(std::nullopt);
        settings.username(std::nullopt);
        if (loginSessionStatus != LOGIN_STATUS_NONE) {
            settings::SharedObjectManager::ClearData(util::Constants::SHARED_OBJECT_NAME);
        }
        // Of the login states that are not OK, only this one stops here; the others go on to the
        // content check.
        if (loginSessionStatus == LOGIN_STATUS_EXPIRED) {
            logger().warning("loginSessionStatus is EXPIRED.");
            fail("login session expired");
            return;
        }
    }
    // The content session is required: a missing status fails as well, with the reason "content
    // session status none".
    if (contentSessionStatus != util::Constants::CONTENT_STATUS_CODE_OK) {
        logger().severe("contentSessionStatus is not ok.");
        fail("content session status " + contentSessionStatus.value_or("none"));
        return;
    }
    logger().fine("Server version: " + serverVersion.value_or("none"));
    _contentSessionId = contentSessionId;
    // The id is in the settings before the event goes out, so a listener of that event can already
    // read it there.
    settings.ContentSessionId(contentSessionId);
    dispatchEvent(std::make_shared<ServiceFactoryCreatedAndInitializedEvent>(_serviceFactory));
}

void ServiceFactoryCreator::eventHandler1(const platform::events::EventPtr& event) {
    // A handler below may dispatch an event whose listener starts over and replaces
    // _serviceFactory. The local copy keeps this factory alive and makes sure that the event is
    // reported done to the factory it was handled for.
    const auto factory = _serviceFactory;
    if (event->type() == transportEvent::TransportConnectionEvent::CONNECT) {
        HandleConnectEvent();
    } else if (event->type() == KeyExchangeDataEvent::KEY_EXCHANGE_DATA) {
        HandleKeyExchangeDataEvent(event);
    } else if (event->type() == InitDataReceivedEvent::INIT_DATA_RECEIVED) {
        HandleInitDataReceivedEvent(event);
    }
    // Runs after failed handlers and for unmatched types too, so the event services hear of every
    // event that enters here with a factory set.
    if (factory) {
        factory->getEventServices()->handleEventDone(event);
    }
}

void ServiceFactoryCreator::HandleConnectEvent() {
    const auto general = _serviceFactory->getGeneralService();
    if (!general) {
        fail("no general service");
        return;
    }
    // A second connect event would otherwise leave two handlers for each answer.
    _generalListeners.clear();
    const auto handler = [this](const platform::events::EventPtr& event) { eventHandler1(event); };
    // The two handles are kept apart so that each listener can be removed alone once its answer
    // has come. Both are registered before the request is sent, so the answer finds them.
    _keyExchangeListener = _generalListeners.add(*general, KeyExchangeDataEvent::KEY_EXCHANGE_DATA, handler);
    _initDataListener = _generalListeners.add(*general, InitDataReceivedEvent::INIT_DATA_RECEIVED, handler);
    general->sendKeyExchangeStartAsync("");
}

void ServiceFactoryCreator::HandleKeyExchangeDataEvent(const platform::events::EventPtr& event) {
    // Removed first, so that a repeated key answer neither changes the key nor sends a second init
    // request.
    _generalListeners.remove(_keyExchangeListener);
    const auto keyData = std::dynamic_pointer_cast<KeyExchangeDataEvent>(event);
    if (!keyData) {
        return;
    }
    // The key must be set before the next call, so that it is in force when the init request goes
    // out.
    _serviceFactory->getTransportService()->setSecretKey(keyData->secretKey());
    _serviceFactory->getGeneralService()->sendInitAsync(
        std::nullopt, _loginSessionId, _contentId, CONTENT_GROUP_ID, _configuredContentId, _egmId,
        _tournamentId, _positionId, settings::VariableHolder::getInstance().ExternalGameId());
}

void ServiceFactoryCreator::HandleInitDataReceivedEvent(const platform::events::EventPtr& event) {
    // One init answer is enough; a repeated one would dispatch the result event again.
    _generalListeners.remove(_initDataListener);
    const auto initData = std::dynamic_pointer_cast<InitDataReceivedEvent>(event);
    const auto model = initData ? initData->initDataModel() : nullptr;
    // True both for an event of another class and for an answer that carries no model.
    if (!model) {
        fail("Init answer without data");
        return;
    }
    InitData(model->contentSessionStatus, model->contentSessionId, model->loginSessionStatus,
             model->serverVersion);
}

void ServiceFactoryCreator::fail(const std::string& reason) {
    logger().warning("The service factory could not be initialized: " + reason);
    // Both lists are cleared before the dispatch for two reasons. A disconnect is followed by its
    // finished event, which would report a second failure, and a listener of the failure event may
    // start over at once, whose new listeners a later clear would remove.
    _generalListeners.clear();
    _transportListeners.clear();
    dispatchEvent(std::make_shared<ServiceFactoryCreationFailedEvent>(reason));
}

} // namespace client::service
