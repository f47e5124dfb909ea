#pragma once

#include "comm/client/protocol/ProtocolManager.h"

namespace client::decision {

// Turns each command the server sends under "DecisionServices" into its message class, and
// passes it on only when the answer check accepts it.
class DecisionServicesProtocolManager : public protocol::ProtocolManager {
public:
    // None for an unknown element, the client's own CheckDecision and FinalDecision included
    // (logged), and for a refused answer.
    interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) override;
};

} // namespace client::decision
