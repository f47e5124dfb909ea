/*
 * Wraps a TableStatsSummary command and builds a TableStatsSummaryModel from it on request. The
 * ACTIVE, VIRTUAL and WATCHING constants are values of a statistic's "Name", not names of
 * elements, and decide which player count a value fills.
 */
#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/TableStatsSummaryModel.h"

namespace client::general::msg {

// The server's push of a live table's statistics.
class TableStatsSummaryMsg : public GeneralServiceMsg {
public:
    static constexpr const char* TABLE_STATS_SUMMARY_MSG = "TableStatsSummary";
    static constexpr const char* TABLE_STATS_PLAYER_STATS_ACTIVE_PLAYERS = "ACTIVE";
    static constexpr const char* TABLE_STATS_PLAYER_STATS_VIRTUAL_PLAYERS = "VIRTUAL";
    static constexpr const char* TABLE_STATS_PLAYER_STATS_WATCHING_PLAYERS = "WATCHING";

    explicit TableStatsSummaryMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read; otherwise a new model on each call.
    interfaces::general::model::TableStatsSummaryModelPtr getTableStats() const;
};

} // namespace client::general::msg
