/*
 * Works out what a stored round staked by scanning its stored exchanges in order and adding up the
 * bets of the first request that reads as a wager. The scan ends at that wager even when it yields
 * no stake, so later requests are not tried.
 */
#include "slotgame/common/logic/RestoredStake.h"

#include "comm/client/interfaces/models/PrimaryWager.h"
#include "session/client/general/RestoreReplay.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"

#include <algorithm>

namespace common::logic {

namespace {

constexpr const char* BET_PER_PAYLINE = "BET_PER_PAYLINE";

} // namespace

std::optional<RestoredStake> RestoredStake::ofStoredExchanges(
    const client::interfaces::general::model::SetGameConfigurationModel& config) {
    if (!config.RestoreDetails) {
        return std::nullopt;
    }
    for (const auto& exchange : *config.RestoreDetails) {
        const auto record =
            exchange ? client::general::RestoreReplay::requestRecord(exchange->Request) : nullptr;
        if (const auto wager = std::dynamic_pointer_cast<client::interfaces::models::PrimaryWager>(record)) {
            return ofWager(*wager);
        }
    }
    return std::nullopt;
}

std::optional<RestoredStake> RestoredStake::ofWager(const client::interfaces::models::PrimaryWager& wager) {
    if (!wager.Bet) {
        return std::nullopt;
    }
    std::optional<RestoredStake> stake;
    for (const auto& bet : *wager.Bet) {
        if (!bet || !bet->AmountSpecified) {
            continue;
        }
        // Only the first bet that has an amount sets the line count; later ones just add money.
        // Position separates its entries with bars, so "1|2|5" has two bars and gives 3 lines.
        if (!stake) {
            stake = RestoredStake{};
            const std::string position = bet->Position.value_or("");
            if (bet->Type == BET_PER_PAYLINE && !position.empty()) {
                stake->lines =
                    static_cast<std::int32_t>(std::count(position.begin(), position.end(), '|')) + 1;
            }
        }
        stake->money += bet->Amount;
    }
    return stake;
}

} // namespace common::logic
