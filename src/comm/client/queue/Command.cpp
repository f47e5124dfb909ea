/*
 * Answers which transport a queued command belongs to and renders the command for log lines.
 */
#include "comm/client/queue/Command.h"

#include "platform/number/NumberText.h"

namespace client::queue {

namespace {

std::string numberText(double value) {
    return platform::number::toString(value);
}

} // namespace

// The null test is needed: a command whose transport was cleared or has gone locks to null, and
// would otherwise match a null argument.
bool Command::sentBy(const interfaces::transport::ITransportServicesPtr& transport) const {
    return transport && _transportServiceInstance.lock() == transport;
}

std::string Command::toString() const {
    std::string transportData = "none";
    // Reads "none" once the transport is cleared, so log a command before removing it if its
    // address matters.
    if (const auto transport = transportServiceInstance()) {
        const auto data = transport->getData();
        transportData =
            data ? data->server() + ":" + std::to_string(data->port()) + ":" + data->url() : "none";
    }
    return "Command.id(" + numberText(_id) + ").groupId(" + (_groupId ? numberText(*_groupId) : "none") +
           ").retriesLeft(" + std::to_string(_retriesLeft) + ").executeTime(" + numberText(_executeTime) +
           ").transportServiceData(" + transportData + ").disconnected(" +
           (_disconnected ? "true" : "false") + ").sendTime(" + numberText(_sendTime) + ")";
}

} // namespace client::queue
