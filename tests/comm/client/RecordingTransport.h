/*
 * Replaces the network in tests with public fields that a test can read afterwards. A send passes
 * the closed check, goes to the send handler and is then recorded in sent and typed, which grow
 * together so that one index names the same send in both. Closing stops recording and drops the
 * handler, while registered message handlers stay.
 */
#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace client::testing {

// A transport that moves no bytes: it tells its send handler of every send, as a transport
// does, and records each message's text as it was at that moment.
class RecordingTransport : public interfaces::transport::ITransportServices {
public:
    struct Registration {
        std::shared_ptr<interfaces::transport::msg::IMessageHandler> handler;
        bool batch;
    };

    void init(const interfaces::transport::ITransportServiceInfoPtr& info) override { data = info; }
    // Reopens after close, but does not bring back the send handler, which must be registered
    // again.
    void start() override { closed = false; }
    void sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                     const std::shared_ptr<interfaces::models::Message>& record = nullptr) override {
        // A send after close leaves no trace: the handler is not told and nothing is recorded.
        if (closed) {
            return;
        }
        if (sendHandler) {
            // Runs before the text is taken, so whatever the handler changes in the message shows
            // up in sent.
            sendHandler->onSendMessage(self(), message, record);
        }
        // A null message is recorded as empty text, which keeps sent and typed the same length.
        sent.push_back(message ? message->getMessage().toXmlString() : "");
        typed.push_back(record);
    }
    void close() override {
        closed = true;
        sendHandler = nullptr;
    }
    void registerMessageHandler(const std::string& serviceId,
                                const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                                bool batch = false) override {
        // A second registration under the same service id replaces the first.
        handlers[serviceId] = {handler, batch};
    }
    void registerSendMessageHandler(
        const std::shared_ptr<interfaces::transport::msg::ISendMessageHandler>& handler) override {
        sendHandler = handler;
    }
    void setSecretKey(const std::optional<std::vector<std::uint8_t>>& key) override { secretKey = key; }
    bool isClosed() const override { return closed; }
    void setRetryEnabled(bool enabled) override { retryEnabled = enabled; }
    interfaces::transport::ITransportServiceInfoPtr getData() const override { return data; }
    void connectionInitialized() override { ++initialized; }
    void sendRestoreMessage(const std::string& answer, const platform::ObjectPtr& request) override {
        restored.emplace_back(answer, request);
    }
    void closeConnectionDispatchEvent() override {
        // Counted even when no handler is left, so a repeated call still shows.
        ++givenUp;
        // The handler must hear of the loss before close, which clears the pointer.
        if (sendHandler) {
            sendHandler->onDisconnectedEvent(self());
        }
        close();
    }

    // Gives the handlers an owning pointer of the concrete type. The transport must be owned by a
    // shared_ptr, or shared_from_this throws.
    std::shared_ptr<RecordingTransport> self() {
        return std::dynamic_pointer_cast<RecordingTransport>(shared_from_this());
    }

    std::vector<std::string> sent;
    // The typed envelope of each send, none for a hand-built message.
    std::vector<std::shared_ptr<interfaces::models::Message>> typed;
    // Lets a test look up by service id who would receive a push and whether it was registered as
    // batch.
    std::map<std::string, Registration> handlers;
    std::shared_ptr<interfaces::transport::msg::ISendMessageHandler> sendHandler;
    std::optional<std::vector<std::uint8_t>> secretKey;
    interfaces::transport::ITransportServiceInfoPtr data;
    std::vector<std::pair<std::string, platform::ObjectPtr>> restored;
    // Open from construction, so sends are recorded even without start.
    bool closed = false;
    bool retryEnabled = true;
    int initialized = 0;
    int givenUp = 0;
};

} // namespace client::testing
