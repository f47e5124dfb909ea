#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/transport/TransportMessageContainer.h"
#include "comm/client/transport/dispatcher/IDispatcher.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/TimerQueue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::loop {
class Scheduler;
}

namespace client::transport {

// The common base of the socket and the HTTP transport: it builds the outgoing payloads, hands
// incoming text to its own dispatcher, reconnects after a failure and decides what is raised
// when a connection is given up. A subclass opens, writes and reads the connection itself and
// reports to the base what happens to it.
class TransportService : public virtual interfaces::transport::ITransportServices {
public:
    using Key = std::optional<std::vector<std::uint8_t>>;

    // Bit of the socket frame's flag word that marks a compressed payload.
    static constexpr std::int32_t COMPRESSION_FLAG = 1;

    ~TransportService() override;

    void init(const interfaces::transport::ITransportServiceInfoPtr& info) override;
    interfaces::transport::ITransportServiceInfoPtr getData() const override { return _data; }
    void start() override;
    // Tells the send handler; the subclass then builds and writes the payload.
    void sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                     const std::shared_ptr<interfaces::models::Message>& record = nullptr) override;
    // Drops the send handler, any pending reconnect and the command queue subscriptions; raises
    // nothing and keeps the key.
    void close() override;
    bool isClosed() const override { return _closed; }
    void registerMessageHandler(const std::string& serviceId,
                                const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                                bool batch = false) override;
    void registerSendMessageHandler(
        const std::shared_ptr<interfaces::transport::msg::ISendMessageHandler>& handler) override;
    void setSecretKey(const Key& key) override { _secretKey = key; }
    void setRetryEnabled(bool) override {}
    void connectionInitialized() override {}
    // The stored answer is plain XML: neither decrypted nor inflated.
    void sendRestoreMessage(const std::string& answer, const platform::ObjectPtr& request) override;
    // An established connection: "transportError", the send handler told, close, "onDisconnection".
    // A connection that never came up: the one fallback, or "serverDown".
    void closeConnectionDispatchEvent() override;
    // Every arrival of data.
    void messageReceived() {}

    std::string className() const override { return "TransportService"; }

protected:
    TransportService();

    // The subclass's connection works.
    void connected();
    // An HTTP answer arrived.
    void resetNumRetriesAndConnected();
    // A connection attempt failed or the connection broke with an error: reconnect, counting on.
    void serverNotAvailable();
    // The peer ended an established connection: reconnect, counting afresh.
    void communicationClosed();
    // None when nothing is to be sent: no text, or a codec failure (logged).
    std::optional<TransportMessageContainer>
    constructMessage(const interfaces::util::protocol::IMessagePtr& message, bool framed,
                     const std::shared_ptr<interfaces::models::Message>& record);

    const std::shared_ptr<dispatcher::IDispatcher>& dispatcher() const { return _dispatcher; }
    const Key& secretKey() const { return _secretKey; }
    platform::loop::Scheduler& scheduler() const { return _scheduler; }
    // This transport as its handlers see it; none while it is not owned by a shared_ptr.
    interfaces::transport::ITransportServicesPtr self();

private:
    std::optional<std::string> messageText(const interfaces::util::protocol::IMessagePtr& message,
                                           const std::shared_ptr<interfaces::models::Message>& record) const;
    // None, with nothing sent, while no protocol schema is loaded.
    static std::optional<std::string> recordText(const std::shared_ptr<interfaces::models::Message>& record);
    void reconnect();
    void listenForLateResponse();
    void onResponseTooLate();
    void onResponseOnTime();
    std::string where() const;

    platform::loop::Scheduler& _scheduler;
    interfaces::transport::ITransportServiceInfoPtr _data;
    std::shared_ptr<dispatcher::IDispatcher> _dispatcher;
    std::int32_t _numRetries = 0;
    std::int32_t _maxNumRetries;
    std::int32_t _firstRetryTimeRandom;
    static constexpr std::int32_t _minFirstRetryTime = 500;
    static constexpr std::int32_t _maxFirstRetryTime = 1000;
    static constexpr std::int32_t _defaultRetryTime = 5000;
    Key _secretKey;
    bool _closed = false;
    bool _connected = false;
    std::shared_ptr<interfaces::transport::msg::ISendMessageHandler> _sendMessageHandler;
    platform::loop::TimerId _reconnectTimer = 0;
    platform::events::Subscriptions _queueSubscriptions;
};

} // namespace client::transport
