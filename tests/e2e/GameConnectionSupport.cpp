/*
 * Runs one client session as a chain of event listeners: a connect starts the key exchange, the
 * agreed key sends the Init, and an Init answer accepted on both counts sets the transport up.
 * When a disconnect has finished, start() runs again from inside that listener, so what has to
 * outlive a link (steps, sentPayloads, the content session id) is left alone by start(). The
 * content session id is also passed through the VariableHolder singleton, where
 * initForThisConnection() reads it back for the next link.
 */
#include "e2e/GameConnectionSupport.h"

#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "comm/client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/general/event/SessionStatusReceivedEvent.h"

#include <algorithm>

namespace e2e {

namespace transportEvent = client::interfaces::transport::event;
namespace generalEvent = client::interfaces::general::event;
using platform::events::typedListener;

// Opens nothing yet. The factory must not be null, since stop(), which the destructor runs too,
// uses it unconditionally.
GameConnection::GameConnection(std::shared_ptr<client::service::ServiceFactory> factory,
                               client::interfaces::transport::ITransportServiceInfoPtr data, InitRequest init)
    : _factory(std::move(factory)), _data(std::move(data)), _init(std::move(init)) {}

// The listeners capture this, so they have to be dropped before the members they write to are
// destroyed.
GameConnection::~GameConnection() {
    stop();
}

void GameConnection::start() {
    // start() can run more than once; without this, events would be noted once for each earlier
    // start.
    _listeners.clear();
    _initialized = false;
    _transport = _factory->getTransportService();
    _general = _factory->getGeneralService();
    client::testing::logEvents(_listeners, *_transport,
                               {transportEvent::TransportErrorEvent::ERROR,
                                transportEvent::TransportDisconnectionEvent::DISCONNECT,
                                transportEvent::ServerDownEvent::SERVERDOWN},
                               steps);
    _listeners.add(*_transport, transportEvent::TransportConnectionEvent::CONNECT, [this](const auto&) {
        steps.push_back(transportEvent::TransportConnectionEvent::CONNECT);
        // Reset here as well as in start(), so a transport that connects again by itself is also
        // set up anew.
        _initialized = false;
        _general->sendKeyExchangeStartAsync("");
    });
    _listeners.add(
        *_transport, transportEvent::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED,
        [this](const auto&) {
            // The transport type is read at this moment and becomes part of the step, so saw()
            // finds it only with the type in its text.
            steps.push_back(
                std::string(transportEvent::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED) + " " +
                client::settings::VariableHolder::getInstance().TransportType());
            // Listeners go before the factory's services, which keeps events raised during that
            // teardown out of steps; start() then asks the factory for its services again.
            _listeners.clear();
            _factory->stopContent();
            start();
        });
    _listeners.add(*_transport, transportEvent::TransportSendMessageEvent::SEND_MESSAGE,
                   typedListener<transportEvent::TransportSendMessageEvent>(
                       [this](const auto& sent) { sentPayloads.push_back(sent->data()); }));
    // Both services have their listeners before the transport starts, so events raised from within
    // start() are caught too.
    listenToGeneralService();
    _transport->init(_data);
    _transport->start();
}

void GameConnection::listenToGeneralService() {
    _listeners.add(*_general, generalEvent::KeyExchangeDataEvent::KEY_EXCHANGE_DATA,
                   typedListener<generalEvent::KeyExchangeDataEvent>([this](const auto& agreed) {
                       steps.push_back(generalEvent::KeyExchangeDataEvent::KEY_EXCHANGE_DATA);
                       // The key has to be set before sendInit(), because the Init travels under
                       // it.
                       _transport->setSecretKey(agreed->secretKey());
                       sendInit(initForThisConnection());
                   }));
    _listeners.add(*_general, generalEvent::InitDataReceivedEvent::INIT_DATA_RECEIVED,
                   typedListener<generalEvent::InitDataReceivedEvent>([this](const auto& answer) {
                       // Kept whatever its status, so a test can also look at a refusal. Without a
                       // content status the step ends in a bare space after the event name.
                       initData = answer->initDataModel();
                       steps.push_back(std::string(generalEvent::InitDataReceivedEvent::INIT_DATA_RECEIVED) +
                                       " " + initData->contentSessionStatus.value_or(""));
                       // Depends on the content status alone: the id is remembered for the next
                       // link even when the login was refused.
                       if (initData->contentSessionStatus == "OK") {
                           _contentSessionId = initData->contentSessionId;
                           client::settings::VariableHolder::getInstance().ContentSessionId(
                               _contentSessionId);
                       }
                       // Only a session accepted on both counts is set up: over HTTP this
                       // starts the long poll that carries the pushes.
                       if (initData->loginSessionStatus == "OK" && initData->contentSessionStatus == "OK" &&
                           !_initialized) {
                           // A later answer on the same link, as after sendInit() for a restore,
                           // still replaces initData but does not set the transport up a second
                           // time.
                           _initialized = true;
                           _transport->setRetryEnabled(false);
                           _transport->connectionInitialized();
                       }
                   }));
    _listeners.add(*_general, generalEvent::SessionStatusReceivedEvent::SESSION_STATUS_RECEIVED,
                   typedListener<generalEvent::SessionStatusReceivedEvent>([this](const auto& status) {
                       steps.push_back(
                           std::string(generalEvent::SessionStatusReceivedEvent::SESSION_STATUS_RECEIVED) +
                           " " + status->sessionStatusModel()->status);
                   }));
}

// The first connection opens a new content session; a connection opened again, after its link
// was lost, asks to go on with the one it had.
InitRequest GameConnection::initForThisConnection() {
    auto& settings = client::settings::VariableHolder::getInstance();
    // With no session accepted so far and no restore asked for, an id left in the settings by an
    // earlier connection is cleared, or this Init would ask to continue that one.
    if (!_contentSessionId && !settings.RestoreMode()) {
        settings.ContentSessionId(std::nullopt);
    }
    // Works on a copy, so _init stays as given for later links. The settings' id wins over the
    // remembered one.
    InitRequest init = _init;
    init.contentSessionId = settings.ContentSessionId() ? settings.ContentSessionId() : _contentSessionId;
    return init;
}

void GameConnection::sendInit(const InitRequest& init) {
    // Cleared first, so a caller waiting for initData cannot take the previous answer for the new
    // one.
    initData = nullptr;
    _general->sendInitAsync(init.contentSessionId, init.loginSessionId, init.contentId, init.contentGroupId,
                            init.configuredContentId, init.egmId, -1, std::nullopt, std::nullopt,
                            init.restore);
}

void GameConnection::stop() {
    // Has to come before close(): a finished disconnect heard here would call start() and open the
    // connection again. Calling stop() twice is fine, as the transport is closed only while one is
    // held.
    _listeners.clear();
    if (_transport) {
        _transport->close();
        _transport.reset();
    }
    _general.reset();
    _factory->stopContent();
}

// Compares whole steps: "initDataReceived" does not match a noted "initDataReceived OK".
bool GameConnection::saw(const std::string& step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

} // namespace e2e
