/*
 * Fills a table indexed by symbol id from the Payline rows, growing it on demand: a first row for
 * symbol 4 makes five entries, the earlier four 0.
 */
#include "slotgame/common/models/CommonWinTable.h"

#include "slotgame/common/models/PayTableRows.h"

namespace common::models {

CommonWinTable::CommonWinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    forEachPayTableRow(config, "Payline", "", [this](const PayTableRow& row) {
        const auto symbol = static_cast<std::size_t>(row.symbol);
        if (symbolWins.size() <= symbol) {
            symbolWins.resize(symbol + 1, 0.0);
        }
        symbolWins[symbol] = row.win;
    });
}

} // namespace common::models
