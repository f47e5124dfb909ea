/*
 * Takes a connection through its opening exchange and records what happens on the way. start()
 * ties listeners and a message handler to the transport; the connect event sends INIT, and
 * onCommand() then moves on with the server's commands: KEY is answered with a public value, END
 * puts the agreed key to use and sends Init, InitData brings the session's status. _key carries
 * the secret from the KEY command to the END command. A finished disconnect leads back into
 * start(), which leaves steps and sentPayloads as they are, so both span all attempts.
 */
#include "e2e/ClientSessionSupport.h"

#include "client/interfaces/transport/event/ServerDownEvent.h"
#include "client/interfaces/transport/event/TransportConnectionEvent.h"
#include "client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "client/interfaces/transport/event/TransportErrorEvent.h"
#include "client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "client/settings/VariableHolder.h"
#include "platform/crypto/BigInteger.h"

#include <algorithm>

namespace e2e {

namespace event = client::interfaces::transport::event;
using platform::crypto::BigInteger;

ClientSession::ClientSession(std::shared_ptr<client::service::ServiceFactory> factory,
                             client::interfaces::transport::ITransportServiceInfoPtr data)
    : _factory(std::move(factory)), _data(std::move(data)) {}

ClientSession::~ClientSession() {
    stop();
}

void ClientSession::start() {
    // This is also the way back in after a disconnect, so the listeners and the key of an earlier
    // attempt go first. Each attempt has to agree its own key.
    _listeners.clear();
    _key.reset();
    _transport = _factory->getTransportService();
    _handler = std::make_shared<client::testing::RecordingHandler>();
    _handler->onCommand = [this](const platform::xml::Node& command) { onCommand(command); };
    _transport->registerMessageHandler("GeneralServices", _handler);
    client::testing::logEvents(_listeners, *_transport,
                               {event::TransportErrorEvent::ERROR,
                                event::TransportDisconnectionEvent::DISCONNECT,
                                event::ServerDownEvent::SERVERDOWN},
                               steps);
    _listeners.add(*_transport, event::TransportConnectionEvent::CONNECT,
                   [this](const auto&) { onConnection(); });
    _listeners.add(
        *_transport, event::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED, [this](const auto&) {
            steps.push_back(std::string(event::TransportDisconnectFinishedEvent::DISCONNECT_FINISHED) + " " +
                            client::settings::VariableHolder::getInstance().TransportType());
            _listeners.clear();
            // The factory has to drop its services before start() asks it for a transport again.
            _factory->stopContent();
            start();
        });
    _listeners.add(*_transport, event::TransportSendMessageEvent::SEND_MESSAGE,
                   platform::events::typedListener<event::TransportSendMessageEvent>(
                       [this](const auto& sent) { sentPayloads.push_back(sent->data()); }));
    // The handler and the listeners are in place before this point, so events raised while the
    // transport starts are not missed.
    _transport->init(_data);
    _transport->start();
}

void ClientSession::stop() {
    // The listeners go before the transport closes; otherwise a disconnect event from close()
    // could run the restart in start(). A second call finds no transport and only repeats
    // stopContent().
    _listeners.clear();
    if (_transport) {
        _transport->close();
        _transport.reset();
    }
    _factory->stopContent();
}

bool ClientSession::saw(const std::string& step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void ClientSession::onConnection() {
    steps.push_back(event::TransportConnectionEvent::CONNECT);
    send(_messages.keyExchange("INIT"));
}

void ClientSession::onCommand(const platform::xml::Node& command) {
    const auto status = command.attribute("Status");
    // A command without a Status is noted by its name alone, and its empty status equals neither
    // "KEY" nor "END" below.
    steps.push_back(command.localName() + (status ? " " + *status : ""));
    if (command.localName() == "KeyExchangeData" && status == "KEY") {
        answerKeyExchange(command);
    } else if (command.localName() == "KeyExchangeData" && status == "END") {
        // The key is set before Init is sent, because Init already has to travel under it.
        _transport->setSecretKey(_key);
        send(_messages.init("null", true));
    } else if (command.localName() == "InitData") {
        onInitData(command);
    }
}

void ClientSession::answerKeyExchange(const platform::xml::Node& command) {
    const auto p = BigInteger::fromHex(command.attribute("P").value_or(""));
    const auto g = BigInteger::fromHex(command.attribute("G").value_or(""));
    const auto secret = _agreement.GenerateSecretNumber();
    // The key is only stored here, since the answer below still goes out before END puts it to
    // use. Attributes that are missing are read as empty strings, and a public value that could
    // not be made is sent as the text "null".
    _key = _agreement.CalculateSecretKey(p, *secret, command.attribute("PublicKey").value_or(""));
    const auto mine = _agreement.CalculatePublicKey(p, g, *secret);
    send(_messages.keyExchange("KEY", mine.value_or("null")));
}

void ClientSession::onInitData(const platform::xml::Node& command) {
    // Both statuses are kept before the check, so a refused session can be examined too.
    contentSessionStatus = command.attribute("ContentSessionStatus");
    loginSessionStatus = command.attribute("LoginSessionStatus");
    if (contentSessionStatus == "OK") {
        // Accepted: over HTTP this starts the long poll that carries the server's pushes.
        _transport->setRetryEnabled(false);
        _transport->connectionInitialized();
    }
}

void ClientSession::send(const std::string& text) {
    _transport->sendMessage(std::make_shared<client::testing::TextMessage>(text));
}

} // namespace e2e
