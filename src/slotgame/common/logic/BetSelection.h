#pragma once

#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/Denomination.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace client::interfaces::gui::model {
class GlobalConfigModel;
}
namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace common::logic {

// The bet handling of the spin round, on the base game's configuration where the bet lives:
// which possible bets the operator admits, the default bet, one step up or down among the
// admitted bets (wrapping round in kiosk mode), the announcement for the panel, the stake in
// points and in money, and the money check before an automatic start. The state logic owns one,
// raises the announcement and calls its per-bet hook after it.
class BetSelection {
public:
    using ConfigModel = games::slot::common::logic::imp::models::SlotCommonConfigModel;

    static constexpr const char* NO_VALID_BETS = "No valid bets found!";
    static constexpr const char* BET_PER_PAYLINE = "BET_PER_PAYLINE";

    // The filter of the base configuration, from the global parameters' possibleBets and
    // kioskMode (none: every bet, no wrap). Throws ActionError NO_VALID_BETS when the filter
    // admits none of the numberOfBets.
    void configure(std::size_t numberOfBets,
                   const client::interfaces::gui::model::GlobalConfigModel* parameters);

    // Each sets BetIndex and Bet of the configuration; the caller announces the change.
    // The lowest admitted bet, with every line played.
    void setDefaultBet(ConfigModel& config) const;
    void betUp(ConfigModel& config) const;
    void betDown(ConfigModel& config) const;
    // Any index, admitted or not (the portal free spins play at index 0).
    static void setBetIndex(ConfigModel& config, std::int32_t index);
    // One line more or less, unbounded.
    static void linesUp(ConfigModel& config);
    static void linesDown(ConfigModel& config);
    // The admitted bet whose stake in points is stake, at the lines given for a bet per line (the
    // configuration's without them); false, and nothing changed, when no admitted bet has it.
    bool setStake(ConfigModel& config, const models::Denomination& denomination, double stake,
                  std::optional<std::int32_t> lines) const;

    // The announcement of the configuration's current bet; value and maxBet stay unset.
    std::shared_ptr<models::Bet> announcement(const ConfigModel& config,
                                              const models::Denomination& denomination) const;
    // The stake in whole points: the chip value's points, times the lines for a bet per line.
    static double stakeInPoints(const ConfigModel& config, const models::Denomination& denomination);
    // The stake in points back in money: what the wager sends.
    static double stakeInMoney(const ConfigModel& config, const models::Denomination& denomination);
    // Whether the next game may start by itself: always in portal free-spin mode, else when the
    // money last reported covers the stake.
    static bool checkMoney(const ConfigModel& config, const models::Denomination& denomination,
                           double currentMoney, bool portalFreeSpins);

    // The next admitted index from b upwards or downwards; b may lie outside the range.
    std::int32_t nextValidUp(std::int32_t b) const;
    std::int32_t nextValidDown(std::int32_t b) const;

    const std::vector<bool>& betValid() const { return _betValid; }
    std::int32_t minValidBetIndex() const { return _minValidBetIndex; }
    std::int32_t maxValidBetIndex() const { return _maxValidBetIndex; }
    bool loopBetIndex() const { return _loopBetIndex; }

private:
    // The points of a chip value, times the lines for a bet per line.
    static double stakeOf(double chip, bool perLine, std::int32_t lines,
                          const models::Denomination& denomination);
    bool admitted(std::int32_t index) const;
    std::int32_t admittedBelow(std::int32_t index) const;

    std::vector<bool> _betValid;
    std::int32_t _minValidBetIndex = 0;
    std::int32_t _maxValidBetIndex = -1;
    bool _loopBetIndex = false;
};

} // namespace common::logic
