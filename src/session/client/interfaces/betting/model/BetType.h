#pragma once

namespace client::interfaces::betting::model {

// What a bet is placed as.
struct BetType {
    static constexpr const char* BASE = "BASE";
    static constexpr const char* BASE_BACKBET = "BASE_BACKBET";
    static constexpr const char* DOUBLE_DOWN = "DOUBLE_DOWN";
    // Withdraws the bet with the same id.
    static constexpr const char* CANCEL = "CANCEL";
    static constexpr const char* CANCEL_ALL = "CANCEL_ALL";
    static constexpr const char* CANCEL_BET = "CANCEL_BET";
    static constexpr const char* INSURANCE = "INSURANCE";
    static constexpr const char* SPLIT = "SPLIT";
    // One stake for the whole slot game, position "ALL".
    static constexpr const char* BET_PER_GAME = "BET_PER_GAME";
    // The stake over the selected paylines, whose ids joined by "|" are the position.
    static constexpr const char* BET_PER_PAYLINE = "BET_PER_PAYLINE";
};

} // namespace client::interfaces::betting::model
