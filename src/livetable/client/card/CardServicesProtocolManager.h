#pragma once

#include "comm/client/protocol/ProtocolManager.h"

namespace client::card {

// Turns each command the server sends under "CardServices" into its message class, and passes
// it on only when the answer check accepts it.
class CardServicesProtocolManager : public protocol::ProtocolManager {
public:
    // None for an unknown element, "GetCards" included (logged), and for a refused answer.
    interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) override;
};

} // namespace client::card
