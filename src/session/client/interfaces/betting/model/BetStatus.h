#pragma once

namespace client::interfaces::betting::model {

// The server's verdicts on a bet; a wager counts as accepted only when every verdict is OK.
struct BetStatus {
    static constexpr const char* OK = "OK";
    static constexpr const char* NOT_ON_TIME = "NOT_ON_TIME";
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";
    static constexpr const char* CANCEL_BET = "CANCEL_BET";
    static constexpr const char* OVERRIDE = "OVERRIDE";
    static constexpr const char* GAME_ID_MISMATCH = "GAME_ID_MISMATCH";
    static constexpr const char* BET_NOT_ALLOWED = "BET_NOT_ALLOWED";
    static constexpr const char* RESPONSIBLE_GAMING_FAIL = "RESPONSIBLE_GAMING_FAIL";
    static constexpr const char* NO_MORE_FREESPINS = "NO_MORE_FREESPINS";
};

} // namespace client::interfaces::betting::model
