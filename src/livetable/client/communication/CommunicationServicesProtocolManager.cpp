/*
 * Turns a received service element into a CommServiceMsg and hands it on only when checkMessage
 * accepts it; otherwise the result is null.
 */
#include "livetable/client/communication/CommunicationServicesProtocolManager.h"

#include "livetable/client/communication/msg/CommServiceMsg.h"

namespace client::communication {

interfaces::util::protocol::IMessagePtr
CommunicationServicesProtocolManager::parseMessage(const platform::xml::Node& command) {
    const auto message = std::make_shared<msg::CommServiceMsg>(command);
    return checkMessage(message) ? message : nullptr;
}

} // namespace client::communication
