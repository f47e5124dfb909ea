/*
 * Runs a session over one TCP socket: start connects, onConnect reports the link, and onData feeds
 * arrivals to the frame reader, whose frames are decoded and passed to the dispatcher. Whichever
 * way the link ends, internalClose drops the socket, its listeners, the ping and the connect
 * timer. The base class then learns the kind of ending: serverNotAvailable for failures and
 * timeouts, communicationClosed when the peer closes.
 */
#include "comm/client/transport/socket/SocketTransportService.h"

#include "comm/client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "comm/client/transport/PayloadCodec.h"
#include "comm/client/transport/socket/IFailoverConfiguration.h"
#include "comm/client/transport/socket/OCSocketErrorEvent.h"
#include "comm/client/transport/socket/SocketDataEvent.h"
#include "comm/client/transport/socket/SocketFrame.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/Scheduler.h"
#include "platform/net/ErrorEvent.h"

#include <exception>

namespace client::transport::socket {

using platform::events::EventPtr;
using platform::net::ErrorEvent;
using platform::net::TcpSocket;

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.socket.SocketTransportService");
    return *instance;
}

// An event that is no ErrorEvent, such as OCSocketErrorEvent, has no text, so its type stands in.
std::string errorText(const EventPtr& event) {
    const auto error = std::dynamic_pointer_cast<ErrorEvent>(event);
    return error ? error->text() : event->type();
}

} // namespace

SocketTransportService::SocketTransportService() = default;

// The connect timer and the socket's listeners capture this, so they must be gone before the
// object is.
SocketTransportService::~SocketTransportService() {
    internalClose();
}

void SocketTransportService::start() {
    TransportService::start();
    // A repeated start drops the earlier socket. The reader is reset as well, or half a frame of
    // the old stream would be joined to the first bytes of the new one.
    internalClose();
    _reader.reset();
    const auto data = getData();
    if (!data) {
        logger().severe("Cannot connect: the transport was started without connection data");
        return;
    }
    _socket = std::make_shared<OCSocket>();
    // Listeners come before connect so that no event of the attempt is missed.
    listenTo(*_socket);
    _socket->connect(data->server(), data->port());
    _connectTimeout = scheduler().callLater(CONNECT_TIMEOUT, [this] { onConnectTimeout(); });
}

void SocketTransportService::sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                                         const std::shared_ptr<interfaces::models::Message>& record) {
    TransportService::sendMessage(message, record);
    const auto container = constructMessage(message, true, record);
    if (!container || !container->bytes || !container->message || !_socket) {
        return;
    }
    // A failed write can lead through onFailure to internalClose, which resets _socket; this copy
    // keeps the socket alive until sendData has returned.
    const auto socket = _socket;
    // The error event has already brought the failure to onFailure, so there is nothing left to do
    // but skip the sent event.
    if (!socket->sendData(*container->bytes)) {
        return;
    }
    if (_ping) {
        _ping->notifyTimerOnMessageSent();
    }
    dispatchEvent(
        std::make_shared<interfaces::transport::event::TransportSendMessageEvent>(*container->message));
}

void SocketTransportService::sendPing() {
    if (!_socket) {
        logger().severe("Error sending ping: there is no socket");
        return;
    }
    const auto socket = _socket;
    // The result is not needed, because a failed write reaches onFailure through the error event.
    socket->sendData(SocketFrame::write(SocketFrame::KEEP_ALIVE_PAYLOAD, 0));
}

void SocketTransportService::connectionInitialized() {
    TransportService::connectionInitialized();
    // Stops the earlier timer even when pings have since been switched off.
    _ping.reset();
    const auto& settings = settings::VariableHolder::getInstance();
    if (settings.pingSend()) {
        _ping = std::make_unique<ping::PingSend>(*this, settings.pingSendInterval());
    }
}

void SocketTransportService::close() {
    TransportService::close();
    internalClose();
}

void SocketTransportService::internalClose() {
    _ping.reset();
    scheduler().cancel(_connectTimeout);
    _connectTimeout = 0;
    if (!_socket) {
        return;
    }
    // Removed before close, so that closing the socket from this side is not taken for a close by
    // the peer in onPeerClosed.
    _socketListeners.clear();
    try {
        _socket->close();
    } catch (const std::exception& e) {
        // Logged and not passed on, so that _socket is still released and the caller can go on to
        // report the loss.
        logger().severe(std::string("Error closing socket ") + e.what());
    }
    _socket.reset();
}

void SocketTransportService::listenTo(OCSocket& socket) {
    _socketListeners.add(socket, TcpSocket::CONNECT, [this](const EventPtr&) { onConnect(); });
    _socketListeners.add(socket, TcpSocket::CLOSE, [this](const EventPtr&) { onPeerClosed(); });
    _socketListeners.add(
        socket, SocketDataEvent::SOCKET_DATA_RECEIVED,
        platform::events::typedListener<SocketDataEvent>(
            [this](const std::shared_ptr<SocketDataEvent>& event) { onData(event->data()); }));
    _socketListeners.add(socket, ErrorEvent::IO_ERROR,
                         [this](const EventPtr& e) { onFailure(errorText(e)); });
    _socketListeners.add(socket, ErrorEvent::SECURITY_ERROR,
                         [this](const EventPtr& e) { onFailure(errorText(e)); });
    _socketListeners.add(socket, OCSocketErrorEvent::SEND_ON_INVALID_SOCKET,
                         [this](const EventPtr& e) { onFailure(errorText(e)); });
}

void SocketTransportService::onConnect() {
    if (!_socket || !_socket->connected()) {
        return;
    }
    // From here on the timeout must not fire, or it would close a working connection.
    scheduler().cancel(_connectTimeout);
    _connectTimeout = 0;
    connected();
}

void SocketTransportService::onData(const std::vector<std::uint8_t>& arrival) {
    // A handler may drop the last reference to this transport while the arrival is read.
    const auto keepAlive = weak_from_this().lock();
    // Runs once per arrival, before framing, so half a frame counts as well.
    messageReceived();
    _reader.append(arrival);
    while (true) {
        const auto result = _reader.next();
        switch (result.status) {
        case FrameReader::Status::NeedMore:
            return;
        case FrameReader::Status::BadLength:
            logger().severe("Incoming frame with the length " + std::to_string(result.badLength) +
                            " cannot be read; the connection is lost");
            // The old socket goes before serverNotAvailable is called; in the reverse order
            // internalClose would tear down a connection newly started from there.
            internalClose();
            serverNotAvailable();
            return;
        case FrameReader::Status::FrameRead:
            if (!handleFrame(*result.frame)) {
                return;
            }
            break;
        }
    }
}

// False ends the reading loop in onData. A payload that cannot be decoded returns true: its length
// was valid, so the next frame still starts at the right byte.
bool SocketTransportService::handleFrame(const FrameReader::Frame& frame) {
    if (isDisconnectFrame(frame)) {
        // Whatever follows the disconnect frame in the same arrival is discarded.
        _reader.reset();
        onDisconnectFrame();
        return false;
    }
    std::string text;
    try {
        text = PayloadCodec::decode(frame.payload, secretKey(), (frame.flags & COMPRESSION_FLAG) != 0);
    } catch (const std::exception& e) {
        logger().severe(std::string("Incoming data parsing ERROR : ") + e.what());
        return true;
    }
    dispatcher()->DispatchMessage(text);
    return true;
}

// Compared before decoding, so the server's disconnect text has to arrive plain and with a flag
// word of 0.
bool SocketTransportService::isDisconnectFrame(const FrameReader::Frame& frame) {
    return frame.flags == 0 && frame.payload == DISCONNECT_FLAG;
}

// With failover on, this ends just like a close by the peer, through communicationClosed.
// Otherwise the connection is given up for good, and the loss is announced before the socket is
// dropped.
void SocketTransportService::onDisconnectFrame() {
    if (failover()) {
        internalClose();
        communicationClosed();
    } else {
        closeConnectionDispatchEvent();
        internalClose();
    }
}

void SocketTransportService::onFailure(const std::string& reason) {
    logger().warning("Socket failure: " + reason);
    internalClose();
    serverNotAvailable();
}

void SocketTransportService::onPeerClosed() {
    internalClose();
    communicationClosed();
}

void SocketTransportService::onConnectTimeout() {
    // The timer has fired, so its id is cleared before internalClose would cancel it.
    _connectTimeout = 0;
    logger().severe("Connection attempt timed out after " +
                    std::to_string(static_cast<int>(CONNECT_TIMEOUT)) + " ms");
    internalClose();
    serverNotAvailable();
}

// A missing launch configuration, or one of another type, gives a null pointer and counts as no
// failover.
bool SocketTransportService::failover() {
    const auto configuration = std::dynamic_pointer_cast<IFailoverConfiguration>(
        settings::VariableHolder::getInstance().getContentLaunchConf());
    return configuration && configuration->failover();
}

} // namespace client::transport::socket
