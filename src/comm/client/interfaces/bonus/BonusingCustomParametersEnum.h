#pragma once

namespace client::interfaces::bonus {

// The names of the generic parameters that the server adds to the credits answer and to the
// answers of a wager and of a game end for bonusing.
class BonusingCustomParametersEnum {
public:
    // Amount of free credits, shown on the free-credit meter.
    static constexpr const char* FREE_CREDITS_ENUM = "Freebet";
    // Progress of the bonus bar in percent.
    static constexpr const char* BONUS_PERCENTAGE_ENUM = "BonusPercent";
    // A won bonus; its presence makes the game show the bonus message.
    static constexpr const char* BONUS_WON_MESSAGE_ENUM = "BonusWinMessage";
};

} // namespace client::interfaces::bonus
