#pragma once

#include "comm/client/protocol/ProtocolManager.h"

namespace client::communication {

// Every command under "CommunicationServices" is a call, whatever its name; it is passed on only
// when the answer check accepts it.
class CommunicationServicesProtocolManager : public protocol::ProtocolManager {
public:
    interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) override;
};

} // namespace client::communication
