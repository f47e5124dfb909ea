/*
 * Walks the "Payline" rows of the configuration and sorts each win into one of two columns by the
 * row's id. Both columns start at 0.0 for each paying symbol, and a later row for the same symbol
 * and column replaces the earlier one.
 */
#include "games/pyrelle/model/WinTable.h"

#include "games/pyrelle/model/Constants.h"
#include "slotgame/common/models/PayTableRows.h"

namespace pyrelle::model {

WinTable::WinTable(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config)
    : regularWins(Constants::NUM_WIN_SYMBOLS, 0.0), bonusWins(Constants::NUM_WIN_SYMBOLS, 0.0) {
    common::models::forEachPayTableRow(config, "Payline", "", [this](const common::models::PayTableRow& row) {
        // Keeps the index below inside the columns: symbol 1 goes to index 0, and symbol 0 has no
        // place.
        if (row.symbol < 1 || row.symbol > Constants::NUM_WIN_SYMBOLS) {
            return;
        }
        const auto index = static_cast<std::size_t>(row.symbol - 1);
        const auto found = row.id.find(BONUS);
        if (found == 0) {
            bonusWins[index] = row.win;
        } else if (found == std::string::npos) {
            regularWins[index] = row.win;
        }
    });
}

} // namespace pyrelle::model
