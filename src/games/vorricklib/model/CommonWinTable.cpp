/*
 * Builds the pay table by walking the payline and scatter rows of the configuration and storing
 * each win at its symbol's index.
 */
#include "games/vorricklib/model/CommonWinTable.h"

#include "slotgame/common/models/PayTableRows.h"

namespace vorricklib::model {

CommonWinTable::CommonWinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    common::models::forEachPayTableRow(config, "Payline", "Scatter",
                                       [this](const common::models::PayTableRow& row) {
                                           const auto symbol = static_cast<std::size_t>(row.symbol);
                                           // Grows only as far as needed: symbol 4 as the first
                                           // row gives five entries, with 0 to 3 reading 0.
                                           if (symbolWins.size() <= symbol) {
                                               symbolWins.resize(symbol + 1, 0.0);
                                           }
                                           symbolWins[symbol] = row.win;
                                       });
}

} // namespace vorricklib::model
