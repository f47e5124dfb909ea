#pragma once

#include "comm/client/interfaces/transport/ITransportServiceInfo.h"
#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/interfaces/transport/msg/ISendMessageHandler.h"
#include "comm/client/interfaces/util/protocol/IMessage.h"
#include "platform/Object.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::models {
class Message;
}

namespace client::interfaces::transport {

// The one object through which the services of a factory reach the game server. Its events
// ("onConnection", "transportError", ...) go straight to its listeners.
class ITransportServices : public virtual platform::events::EventDispatcher {
public:
    // Keeps the connection data and sets the reconnect count to 0; before start.
    virtual void init(const ITransportServiceInfoPtr& info) = 0;
    virtual void start() = 0;
    // Sends the hand-built message or, when given, the typed envelope; the answer comes later
    // through the message handlers.
    virtual void sendMessage(const util::protocol::IMessagePtr& message,
                             const std::shared_ptr<models::Message>& record = nullptr) = 0;
    // Ends the connection on the client's wish; raises no event.
    virtual void close() = 0;
    // A later registration under the same service id replaces the earlier one.
    virtual void registerMessageHandler(const std::string& serviceId,
                                        const std::shared_ptr<msg::IMessageHandler>& handler,
                                        bool batch = false) = 0;
    virtual void registerSendMessageHandler(const std::shared_ptr<msg::ISendMessageHandler>& handler) = 0;
    // From now on every payload is encrypted with this key; none clears it.
    virtual void setSecretKey(const std::optional<std::vector<std::uint8_t>>& key) = 0;
    virtual bool isClosed() const = 0;
    virtual void setRetryEnabled(bool enabled) = 0;
    virtual ITransportServiceInfoPtr getData() const = 0;
    // The session on this connection is accepted: keep-alive or long poll starts.
    virtual void connectionInitialized() = 0;
    // Feeds a stored answer through the incoming dispatcher with the request it belongs to.
    virtual void sendRestoreMessage(const std::string& answer, const platform::ObjectPtr& request) = 0;
    // Gives up the connection; the command queue calls it when a command runs out of resends.
    virtual void closeConnectionDispatchEvent() = 0;
};

using ITransportServicesPtr = std::shared_ptr<ITransportServices>;

} // namespace client::interfaces::transport
