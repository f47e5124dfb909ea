#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/util/protocol/IMessage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace client::queue {

// One queued complex request.
class Command {
public:
    // The request's CommandId; the queue holds at most one command per id.
    double id() const { return _id; }
    void id(double id) { _id = id; }
    // 0: no group; none for a typed command.
    std::optional<double> groupId() const { return _groupId; }
    void groupId(std::optional<double> groupId) { _groupId = groupId; }
    // The message to resend; none for a typed command.
    const interfaces::util::protocol::IMessagePtr& message() const { return _message; }
    void message(interfaces::util::protocol::IMessagePtr message) { _message = std::move(message); }
    // The name a typed command's record was sent under, by which its answer finds it: that answer
    // carries CommandId 0, as the record does. None for a message.
    const std::optional<std::string>& recordName() const { return _recordName; }
    void recordName(std::optional<std::string> name) { _recordName = std::move(name); }
    std::int32_t retriesLeft() const { return _retriesLeft; }
    void retriesLeft(std::int32_t retriesLeft) { _retriesLeft = retriesLeft; }
    // Ms since the epoch when the command is next due; 0 is due at once.
    double executeTime() const { return _executeTime; }
    void executeTime(double executeTime) { _executeTime = executeTime; }
    // Ms since the epoch when this record was queued.
    double sendTime() const { return _sendTime; }
    void sendTime(double sendTime) { _sendTime = sendTime; }
    // The transport that sent it; none once the command is removed or the transport is gone.
    interfaces::transport::ITransportServicesPtr transportServiceInstance() const {
        return _transportServiceInstance.lock();
    }
    void transportServiceInstance(const interfaces::transport::ITransportServicesPtr& transport) {
        _transportServiceInstance = transport;
    }
    bool sentBy(const interfaces::transport::ITransportServicesPtr& transport) const;
    // While set the command is neither resent nor counted for the next due time.
    bool disconnected() const { return _disconnected; }
    void disconnected(bool disconnected) { _disconnected = disconnected; }
    // The content session in force when it was first sent; none when there was none.
    const std::optional<std::string>& contentSessionId() const { return _contentSessionId; }
    void contentSessionId(std::optional<std::string> id) { _contentSessionId = std::move(id); }

    std::string toString() const;

private:
    double _id = 0;
    std::optional<double> _groupId;
    interfaces::util::protocol::IMessagePtr _message;
    std::optional<std::string> _recordName;
    std::int32_t _retriesLeft = 0;
    double _executeTime = 0;
    double _sendTime = 0;
    // The transport's owner decides its life; a command only looks back at it.
    std::weak_ptr<interfaces::transport::ITransportServices> _transportServiceInstance;
    bool _disconnected = false;
    std::optional<std::string> _contentSessionId;
};

using CommandPtr = std::shared_ptr<Command>;

} // namespace client::queue
