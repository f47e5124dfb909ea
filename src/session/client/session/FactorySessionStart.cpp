/*
 * Runs a session start as a chain of events: create subscribes to the transport and starts it, the
 * connect event asks the general service for a key exchange, the key answer puts the key on the
 * transport and sends Init, and the Init answer goes to the caller's initAnswered. The factory is
 * held weakly, so each step locks it again and has to cope with its being gone. The listeners
 * capture a raw this and live in two Subscriptions members, one per dispatcher. Failures pass
 * through fail, which ends the listening before it tells the caller.
 */
#include "session/client/session/FactorySessionStart.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"

namespace client::session {

namespace {

namespace transportEvent = interfaces::transport::event;
using interfaces::general::event::InitDataReceivedEvent;
using interfaces::general::event::KeyExchangeDataEvent;

constexpr double CONTENT_GROUP_ID = -1;

} // namespace

// The start runs before the caller holds the object, so without a transport the failed handler is
// called while create is still running. The object is returned in that case too.
std::unique_ptr<service::SessionStart>
FactorySessionStart::create(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                            Request request, Handlers handlers) {
    std::unique_ptr<FactorySessionStart> sessionStart(
        new FactorySessionStart(factory, std::move(request), std::move(handlers)));
    sessionStart->start();
    return sessionStart;
}

FactorySessionStart::FactorySessionStart(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                                         Request request, Handlers handlers)
    : _factory(factory), _request(std::move(request)), _handlers(std::move(handlers)) {}

void FactorySessionStart::start() {
    const auto factory = _factory.lock();
    const auto transport = factory ? factory->getTransportService() : nullptr;
    if (!transport) {
        fail("no transport");
        return;
    }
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
    // The listeners are added before init and start, so an event raised during either call already
    // finds them.
    transport->init(_request.transportParameters);
    transport->start();
}

// Ends the listening only; the transport itself keeps running.
void FactorySessionStart::stop() {
    _generalListeners.clear();
    _transportListeners.clear();
}

// Serves the connect event of the transport and both answers of the general service. The factory
// is locked before the step, so it lives until handleEventDone even if a handler called in the
// step lets go of it. After the step no member is read.
void FactorySessionStart::eventHandler1(const platform::events::EventPtr& event) {
    const auto factory = _factory.lock();
    if (event->type() == transportEvent::TransportConnectionEvent::CONNECT) {
        HandleConnectEvent();
    } else if (event->type() == KeyExchangeDataEvent::KEY_EXCHANGE_DATA) {
        HandleKeyExchangeDataEvent(event);
    } else if (event->type() == InitDataReceivedEvent::INIT_DATA_RECEIVED) {
        HandleInitDataReceivedEvent(event);
    }
    if (factory) {
        factory->getEventServices()->handleEventDone(event);
    }
}

void FactorySessionStart::HandleConnectEvent() {
    const auto factory = _factory.lock();
    const auto general = factory ? factory->getGeneralService() : nullptr;
    if (!general) {
        fail("no general service");
        return;
    }
    // The transport can connect again before an earlier key exchange was answered. Without this
    // clearing the old pair of listeners would stay, and one key answer would then send Init
    // twice.
    _generalListeners.clear();
    const auto handler = [this](const platform::events::EventPtr& event) { eventHandler1(event); };
    // The two ids are kept so that each listener can be removed alone when its answer comes.
    _keyExchangeListener = _generalListeners.add(*general, KeyExchangeDataEvent::KEY_EXCHANGE_DATA, handler);
    _initDataListener = _generalListeners.add(*general, InitDataReceivedEvent::INIT_DATA_RECEIVED, handler);
    general->sendKeyExchangeStartAsync("");
}

void FactorySessionStart::HandleKeyExchangeDataEvent(const platform::events::EventPtr& event) {
    // Removed first, so one connect leads to one Init; the next connect adds the listener anew.
    _generalListeners.remove(_keyExchangeListener);
    const auto keyData = std::dynamic_pointer_cast<KeyExchangeDataEvent>(event);
    const auto factory = _factory.lock();
    if (!keyData || !factory) {
        return;
    }
    // The key has to be on the transport before Init is handed over for sending.
    factory->getTransportService()->setSecretKey(keyData->secretKey());
    factory->getGeneralService()->sendInitAsync(std::nullopt, _request.loginSessionId, _request.contentId,
                                                CONTENT_GROUP_ID, _request.configuredContentId,
                                                _request.egmId, _request.tournamentId, _request.positionId,
                                                settings::VariableHolder::getInstance().ExternalGameId());
}

// The transport listeners stay on after the answer: a later disconnect still reaches failed, and a
// later connect runs the key exchange and Init again, so initAnswered can be called more than
// once.
void FactorySessionStart::HandleInitDataReceivedEvent(const platform::events::EventPtr& event) {
    _generalListeners.remove(_initDataListener);
    const auto initData = std::dynamic_pointer_cast<InitDataReceivedEvent>(event);
    const auto model = initData ? initData->initDataModel() : nullptr;
    if (!model) {
        fail("Init answer without data");
        return;
    }
    // The statuses are passed on unjudged. An Init answer that carries a refusing status still
    // arrives here and not in failed, so the caller has to look at them.
    _handlers.initAnswered({model->contentSessionStatus, model->contentSessionId, model->loginSessionStatus,
                            model->serverVersion});
}

// Stopping comes first so that one breakdown is reported once: after a transport error, the
// disconnect that follows finds no listener.
void FactorySessionStart::fail(const std::string& reason) {
    stop();
    _handlers.failed(reason);
}

} // namespace client::session
