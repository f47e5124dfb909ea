#pragma once

#include "comm/client/transport/TransportService.h"
#include "comm/client/transport/ping/PingSend.h"
#include "comm/client/transport/socket/FrameReader.h"
#include "comm/client/transport/socket/OCSocket.h"

#include <memory>

namespace client::transport::socket {

// The default transport: one TCP connection to the game server carrying every message of the
// session as frames, with the server's disconnect frame and the client's keep-alive frames.
class SocketTransportService : public TransportService {
public:
    // Payload of the server's disconnect frame.
    static constexpr const char* DISCONNECT_FLAG = "0";
    // A connection attempt that takes longer fails as an input/output error.
    static constexpr double CONNECT_TIMEOUT = 10000;

    SocketTransportService();
    ~SocketTransportService() override;

    // A new socket with an empty receive state, connecting to server:port of the connection data.
    void start() override;
    // Written, with the keep-alive countdown restarted and "onSendMessage" raised, only while a
    // socket exists.
    void sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                     const std::shared_ptr<interfaces::models::Message>& record = nullptr) override;
    // The keep-alive frame: never encrypted, not seen by the send handler, no event.
    void sendPing();
    // Starts the keep-alive when the setting pingSend is on.
    void connectionInitialized() override;
    void close() override;
    // Stops the keep-alive and closes the socket quietly.
    void internalClose();

    std::string className() const override { return "SocketTransportService"; }

private:
    void listenTo(OCSocket& socket);
    void onConnect();
    void onData(const std::vector<std::uint8_t>& arrival);
    void onFailure(const std::string& reason);
    void onPeerClosed();
    void onConnectTimeout();
    // False when reading this arrival is to stop.
    bool handleFrame(const FrameReader::Frame& frame);
    void onDisconnectFrame();
    static bool isDisconnectFrame(const FrameReader::Frame& frame);
    static bool failover();

    std::shared_ptr<OCSocket> _socket;
    FrameReader _reader;
    std::unique_ptr<ping::PingSend> _ping;
    platform::events::Subscriptions _socketListeners;
    platform::loop::TimerId _connectTimeout = 0;
};

} // namespace client::transport::socket
