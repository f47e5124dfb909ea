#pragma once

#include <cstdint>
#include <optional>

namespace client::interfaces::general::model {
class SetGameConfigurationModel;
}
namespace client::interfaces::models {
class PrimaryWager;
}

namespace common::logic {

// What the wager of an unfinished round staked: its total in money and, where its bet names its
// paylines, how many lines it played. A restored round is shown at this stake.
struct RestoredStake {
    double money = 0;
    std::optional<std::int32_t> lines;

    // The stake of the first stored request that is a wager, read from the record that the
    // protocol schema maps it to, as the replay maps it; none when no stored request is a
    // readable wager.
    static std::optional<RestoredStake>
    ofStoredExchanges(const client::interfaces::general::model::SetGameConfigurationModel& config);
    // The amounts of the wager's bets added up, with the lines of its first bet when that is a bet
    // per line; none when no bet has an amount.
    static std::optional<RestoredStake> ofWager(const client::interfaces::models::PrimaryWager& wager);
};

} // namespace common::logic
