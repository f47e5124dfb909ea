#pragma once

#include "comm/client/protocol/ProtocolManager.h"

namespace client::general {

// Turns a command of the "GeneralServices" element into its message class. Answers that match
// no waiting request are dropped, except the steps of the key agreement, which always pass.
class GeneralServicesProtocolManager : public protocol::ProtocolManager {
public:
    interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) override;
};

} // namespace client::general
