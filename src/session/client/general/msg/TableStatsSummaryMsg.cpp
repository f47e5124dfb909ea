/*
 * Reads a TableStatsSummary command into one model in two passes: first the bet totals per
 * position, then the player counts. Player counts arrive as name and value pairs and are sorted
 * into their fields by name. Both passes run inside guardedRead and fill a local model, which
 * leaves the lambda only when everything has been read.
 */
#include "session/client/general/msg/TableStatsSummaryMsg.h"

#include "session/client/general/msg/ReadingRules.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.TableStatsSummaryMsg");
    return *instance;
}

} // namespace

interfaces::general::model::TableStatsSummaryModelPtr TableStatsSummaryMsg::getTableStats() const {
    using namespace interfaces::general::model;
    return guardedRead(logger(), [this] {
        const auto command = commandElement(TABLE_STATS_SUMMARY_MSG);
        auto stats = std::make_shared<TableStatsSummaryModel>();
        stats->GameId = text(command, "GameId");
        // Entries keep the order of the command; without any Position element the list gets no
        // entries.
        for (const auto& position : command.elements("Position")) {
            auto entry = std::make_shared<TableStatsPositionElementModel>();
            entry->Id = text(position, "Id");
            entry->BetCount = ReadingRules::wholeNumber(text(position, "BetCount"));
            entry->BetAmount = ReadingRules::wholeDecimal(text(position, "BetAmount"));
            entry->BetAmountTypeProp = text(position, "BetAmountType");
            stats->Positions.push_back(entry);
        }
        // If a command holds several PlayersStats elements, later values overwrite earlier ones.
        for (const auto& players : command.elements("PlayersStats")) {
            stats->TotalPlayers = ReadingRules::wholeNumber(text(players, "TotalPlayers"));
            for (const auto& stat : players.elements("PlayersStat")) {
                const auto name = text(stat, "Name");
                // Converted before the name is checked, so the value of an unknown statistic goes
                // through wholeNumber too. For example, Name "ACTIVE" with Value "12" sets
                // ActivePlayers to 12.
                const auto value = ReadingRules::wholeNumber(text(stat, "Value"));
                if (name == TABLE_STATS_PLAYER_STATS_ACTIVE_PLAYERS) {
                    stats->ActivePlayers = value;
                } else if (name == TABLE_STATS_PLAYER_STATS_VIRTUAL_PLAYERS) {
                    stats->VirtualPlayers = value;
                } else if (name == TABLE_STATS_PLAYER_STATS_WATCHING_PLAYERS) {
                    stats->WatchingPlayers = value;
                } else {
                    // An unknown name is only logged, so a new kind of statistic does not cost the
                    // rest of the summary.
                    logger().warning("Property " + name + " not found.");
                }
            }
        }
        return stats;
    });
}

} // namespace client::general::msg
