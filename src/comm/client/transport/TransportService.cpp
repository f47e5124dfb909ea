/*
 * Carries the connection-independent half of a transport: payload building, retry counting and the
 * events raised on loss, recovery and late answers. A subclass reports failures through
 * serverNotAvailable or communicationClosed; both lead to reconnect, which either schedules start
 * or, with the retries used up, goes on to closeConnectionDispatchEvent. Outgoing text passes from
 * messageText through PayloadCodec into a container that the subclass writes. The retry counter,
 * the connected flag and the key are shared by these paths, so the order in which they are changed
 * matters.
 */
#include "comm/client/transport/TransportService.h"

#include "comm/client/interfaces/models/Message.h"
#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "comm/client/interfaces/transport/event/ServerDownEvent.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectionEvent.h"
#include "comm/client/interfaces/transport/event/TransportErrorEvent.h"
#include "comm/client/interfaces/transport/event/TransportTimeEvent.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/queue/CommandTimeEvent.h"
#include "comm/client/transport/PayloadCodec.h"
#include "comm/client/transport/TransportType.h"
#include "comm/client/transport/TransportTypeDetection.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "comm/client/transport/socket/SocketFrame.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/Scheduler.h"
#include "platform/random/CurrentRandom.h"

#include <cmath>
#include <exception>

namespace client::transport {

namespace event = interfaces::transport::event;
using queue::CommandQueue;
using queue::CommandTimeEvent;

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.TransportService");
    return *instance;
}

settings::VariableHolder& settingsHolder() {
    return settings::VariableHolder::getInstance();
}

} // namespace

// The retry limit is read once here, so later setting changes do not reach this transport. The
// first retry delay is also drawn once: a uniform() value of 0.5 gives floor(0.5 * 501) + 500 =
// 750. The detection is given a plain pointer, which the destructor has to take back.
TransportService::TransportService()
    : _scheduler(platform::loop::CurrentScheduler::get()),
      _dispatcher(std::make_shared<dispatcher::Dispatcher>()),
      _maxNumRetries(settingsHolder().connectionRetryCount()),
      _firstRetryTimeRandom(
          static_cast<std::int32_t>(std::floor(platform::random::CurrentRandom::get().uniform() *
                                               (_maxFirstRetryTime - _minFirstRetryTime + 1)) +
                                    _minFirstRetryTime)) {
    listenForLateResponse();
    TransportTypeDetection::getInstance().setTransportService(this);
}

TransportService::~TransportService() {
    // The timer callback captures a plain this, so it must not be left to fire after destruction.
    _scheduler.cancel(_reconnectTimer);
    TransportTypeDetection::getInstance().forget(this);
}

void TransportService::init(const interfaces::transport::ITransportServiceInfoPtr& info) {
    _data = info;
    _numRetries = 0;
}

void TransportService::start() {
    _closed = false;
}

void TransportService::sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                                   const std::shared_ptr<interfaces::models::Message>& record) {
    // Without a handler, as after close, this does nothing.
    if (_sendMessageHandler) {
        _sendMessageHandler->onSendMessage(self(), message, record);
    }
}

void TransportService::close() {
    _closed = true;
    // closeConnectionDispatchEvent relies on the handler still being set until this point.
    _sendMessageHandler = nullptr;
    // A closed transport is never used again, so a reconnect still waiting must not revive it.
    _scheduler.cancel(_reconnectTimer);
    _reconnectTimer = 0;
    TransportTypeDetection::getInstance().disposeAndCleanup();
    _queueSubscriptions.clear();
}

void TransportService::registerMessageHandler(
    const std::string& serviceId, const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
    bool batch) {
    _dispatcher->registerService(serviceId, handler, batch);
}

void TransportService::registerSendMessageHandler(
    const std::shared_ptr<interfaces::transport::msg::ISendMessageHandler>& handler) {
    _sendMessageHandler = handler;
}

void TransportService::sendRestoreMessage(const std::string& answer, const platform::ObjectPtr& request) {
    _dispatcher->DispatchMessage(answer, request);
}

void TransportService::closeConnectionDispatchEvent() {
    // Handlers and listeners called below may drop the last outside reference; this one keeps the
    // object alive until the method returns.
    const auto keepAlive = weak_from_this().lock();
    // The flag is not cleared by reconnect, so it means that a connection has worked at some time,
    // not that one is up now.
    if (_connected) {
        dispatchEvent(std::make_shared<event::TransportErrorEvent>());
        if (_sendMessageHandler) {
            // Must come before close, which drops the handler.
            _sendMessageHandler->onDisconnectedEvent(self());
        }
        close();
        dispatchEvent(std::make_shared<event::TransportDisconnectionEvent>());
    } else if (TransportTypeDetection::getInstance().onUnableToConnect()) {
        // Raised only when onUnableToConnect returns true; otherwise this branch raises nothing
        // itself.
        dispatchEvent(std::make_shared<event::ServerDownEvent>());
    }
}

void TransportService::connected() {
    // For other configured types the counter and flag are left alone here;
    // resetNumRetriesAndConnected sets them when an answer arrives. The event is raised either
    // way.
    if (settingsHolder().TransportType() == TransportType::SOCKET) {
        _numRetries = 0;
        _connected = true;
    }
    dispatchEvent(std::make_shared<event::TransportConnectionEvent>());
}

void TransportService::resetNumRetriesAndConnected() {
    _numRetries = 0;
    _connected = true;
}

void TransportService::serverNotAvailable() {
    logger().warning("serverNotAvailable invoked for " + where());
    reconnect();
}

void TransportService::communicationClosed() {
    logger().warning("communicationClosed invoked for " + where());
    // Zero here becomes 1 in reconnect, so the next attempt uses the short random delay even if
    // earlier failures had brought the counter to 3.
    _numRetries = 0;
    reconnect();
}

std::optional<TransportMessageContainer>
TransportService::constructMessage(const interfaces::util::protocol::IMessagePtr& message, bool framed,
                                   const std::shared_ptr<interfaces::models::Message>& record) {
    const auto text = messageText(message, record);
    if (!text) {
        return std::nullopt;
    }
    TransportMessageContainer container;
    try {
        auto encoded = PayloadCodec::encode(*text, _secretKey, settingsHolder().CompressionMsgLengthLimit());
        container.compression = encoded.compressed;
        // An empty text without a key stays empty. The caller then gets a container with neither
        // message nor bytes, which differs from the nullopt of a failure.
        if (encoded.text.empty()) {
            return container;
        }
        const std::int32_t flags = encoded.compressed ? COMPRESSION_FLAG : 0;
        // The bytes are copied from the text, so they must be built before it is moved into the
        // container below.
        container.bytes = framed ? socket::SocketFrame::write(encoded.text, flags)
                                 : std::vector<std::uint8_t>(encoded.text.begin(), encoded.text.end());
        container.message = std::move(encoded.text);
    } catch (const std::exception& e) {
        // The codecs only fail on a key that is no AES key; the message cannot go out at all.
        logger().severe(std::string("Error encoding the outgoing message, not sent: ") + e.what());
        return std::nullopt;
    }
    return container;
}

interfaces::transport::ITransportServicesPtr TransportService::self() {
    return std::dynamic_pointer_cast<interfaces::transport::ITransportServices>(weak_from_this().lock());
}

std::optional<std::string>
TransportService::messageText(const interfaces::util::protocol::IMessagePtr& message,
                              const std::shared_ptr<interfaces::models::Message>& record) const {
    // A typed record takes precedence; the message is then not looked at and may be null.
    if (record) {
        return recordText(record);
    }
    if (!message) {
        logger().severe("Error building the outgoing message: there is no message");
        return std::nullopt;
    }
    try {
        return message->getMessage().toXmlString();
    } catch (const std::exception& e) {
        logger().severe(std::string("Error building the outgoing message: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string>
TransportService::recordText(const std::shared_ptr<interfaces::models::Message>& record) {
    const auto& settings = settingsHolder();
    const auto controller = settings.SerializationController();
    const auto shema = settings.CommunicationShema();
    if (!controller || !shema) {
        logger().warning("No protocol schema loaded; the typed message is not sent");
        return std::nullopt;
    }
    const auto xml = controller->serializeObject(shema, record);
    // A null result means there is nothing to send, and it is passed on without a log entry here.
    if (!xml) {
        return std::nullopt;
    }
    return xml->toXmlString();
}

void TransportService::reconnect() {
    // A key does not carry over to the next connection: payloads are encoded without AES until
    // setSecretKey is called again.
    _secretKey.reset();
    ++_numRetries;
    // With a limit of 2, the first and second failures schedule a new start and the third gives
    // up. A limit of 0 gives up at the first failure.
    if (_numRetries > _maxNumRetries) {
        logger().severe("Max number of retries reached. Dispatching transport error event.");
        closeConnectionDispatchEvent();
        return;
    }
    if (_sendMessageHandler) {
        _sendMessageHandler->onDisconnectedEvent(self());
    }
    // Only the first attempt uses the random delay of 500 to 1000; later ones wait 5000.
    const double delay = _numRetries == 1 ? _firstRetryTimeRandom : _defaultRetryTime;
    // Two failures reported in a row must leave a single attempt pending, the later one.
    _scheduler.cancel(_reconnectTimer);
    _reconnectTimer = _scheduler.callLater(delay, [this] {
        // Cleared before start, because a failure inside start may schedule a new timer whose id
        // must not be overwritten.
        _reconnectTimer = 0;
        start();
    });
}

void TransportService::listenForLateResponse() {
    // Only one of the two queue events is subscribed at a time, so the two methods below take
    // turns.
    _queueSubscriptions.clear();
    _queueSubscriptions.add(*CommandQueue::getInstance(), CommandTimeEvent::RESPONSE_TOO_LATE,
                            [this](const platform::events::EventPtr&) { onResponseTooLate(); });
}

void TransportService::onResponseTooLate() {
    // Repeated late events raise a single TRANSPORT_OVER_TIME until an answer is on time again.
    // The subscription is switched before the event is raised, so a listener that closes the
    // transport leaves none behind.
    _queueSubscriptions.clear();
    _queueSubscriptions.add(*CommandQueue::getInstance(), CommandTimeEvent::RESPONSE_ON_TIME,
                            [this](const platform::events::EventPtr&) { onResponseOnTime(); });
    dispatchEvent(
        std::make_shared<event::TransportTimeEvent>(event::TransportTimeEvent::TRANSPORT_OVER_TIME));
}

void TransportService::onResponseOnTime() {
    // Switches back before raising the event, for the same reason as in onResponseTooLate.
    listenForLateResponse();
    dispatchEvent(std::make_shared<event::TransportTimeEvent>(event::TransportTimeEvent::TRANSPORT_ON_TIME));
}

std::string TransportService::where() const {
    // Failures can be reported before init has supplied the data, and the log text must still be
    // built.
    if (!_data) {
        return "(no connection data) on port 0";
    }
    return _data->server() + " on port " + std::to_string(_data->port());
}

} // namespace client::transport
