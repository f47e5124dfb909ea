#pragma once

#include "comm/client/protocol/ProtocolManager.h"

namespace client::betting {

// Turns each command the server sends under "BettingServices" into its message class, and passes
// it on only when the answer check accepts it.
class BettingServicesProtocolManager : public protocol::ProtocolManager {
public:
    // None for an unknown element (logged) and for a refused answer.
    interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) override;
};

} // namespace client::betting
