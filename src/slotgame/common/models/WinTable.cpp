/*
 * Fills a table of wins from the payline and scatter rows, growing it as rows arrive.
 */
#include "slotgame/common/models/WinTable.h"

#include "slotgame/common/models/PayTableRows.h"

namespace common::models {

WinTable::WinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    reset(config);
}

void WinTable::reset(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    forEachPayTableRow(config, "Payline", "Scatter", [this](const PayTableRow& row) {
        const auto symbol = static_cast<std::size_t>(row.symbol);
        const auto countIndex = static_cast<std::size_t>(row.numberOfSymbols - 1);
        // Grows only when needed, so rows may come in any order; a row for symbol 5 with 3 symbols
        // lands in symbolWins[5][2].
        if (symbolWins.size() <= symbol) {
            symbolWins.resize(symbol + 1);
        }
        auto& wins = symbolWins[symbol];
        if (wins.size() <= countIndex) {
            wins.resize(countIndex + 1, 0.0);
        }
        // Of two rows with the same symbol and count, the later one stays.
        wins[countIndex] = row.win;
    });
}

} // namespace common::models
