#pragma once

#include "client/interfaces/util/protocol/IMessage.h"

#include <string>

namespace client::session {

// The text of a message for a log line, with the values of its id and session attributes
// (CommandId, GameId, BetId, Guid, ContentSessionId ...) replaced by "***": a log must not hand out
// what identifies a player's session or round.
class MaskedMessageText {
public:
    // "null" without a message.
    static std::string of(const interfaces::util::protocol::IMessagePtr& message);
    static std::string of(const std::string& xml);
};

} // namespace client::session
