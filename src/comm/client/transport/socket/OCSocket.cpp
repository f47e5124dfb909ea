/*
 * Passes bytes between the platform's socket and its listeners: onArrival turns what came in into
 * a SocketDataEvent, and sendData reports a failed flush.
 */
#include "comm/client/transport/socket/OCSocket.h"

#include "comm/client/transport/socket/OCSocketErrorEvent.h"
#include "comm/client/transport/socket/SocketDataEvent.h"
#include "foundation/logging/Logger.h"
#include "platform/net/ProgressEvent.h"

namespace client::transport::socket {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.socket.OCSocket");
    return *instance;
}

} // namespace

OCSocket::OCSocket() {
    // The socket listens to itself, so the listener never outlives it.
    addEventListener(platform::net::ProgressEvent::SOCKET_DATA,
                     [this](const platform::events::EventPtr&) { onArrival(); });
}

bool OCSocket::sendData(const std::vector<std::uint8_t>& bytes) {
    writeBytes(bytes);
    if (flush()) {
        return true;
    }
    logger().severe("Error sending data: the socket is not connected");
    // The failure is reported twice, by this event and by the result, so a caller that listens
    // should handle it in one place.
    dispatchEvent(std::make_shared<OCSocketErrorEvent>());
    return false;
}

void OCSocket::onArrival() {
    // The event takes the bytes by value, so later arrivals do not change them.
    dispatchEvent(std::make_shared<SocketDataEvent>(readAll()));
}

} // namespace client::transport::socket
