#pragma once

#include <string>

namespace client::util {

// Message texts for log lines, with the values of attributes that identify a player's session
// replaced by "***": a log must not hand out what lets someone act as that player. Both scans are
// linear in the text, since they run on every logged message, however long.
class MaskedMessageText {
public:
    // Hides every id, guid and session attribute (CommandId, GameId, BetId, Guid, ContentSessionId,
    // SessionToken ...).
    static std::string of(const std::string& xml);
    // Hides only the session ids (names ending in "SessionId", and the login session id that a login
    // answer carries as "Id"), for lines whose command ids matter.
    static std::string withoutSessionIds(const std::string& xml);
};

} // namespace client::util
