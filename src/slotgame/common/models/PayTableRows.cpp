/*
 * Filters the configuration's win combinations by type and hands each usable one to a callback as
 * a plain row. The row passed to the callback is a temporary, so a visitor that needs it later has
 * to copy it.
 */
#include "slotgame/common/models/PayTableRows.h"

#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <cmath>

namespace common::models {

namespace {

// Trigger lists end at this id, so every symbol id lies below it.
constexpr double NO_SYMBOL = 65535;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.brivane.common.model.WinTable");
    return instance;
}

// A row without a type never matches, and an empty second type is ignored instead of matching rows
// whose type is empty.
bool typeMatches(const std::optional<std::string>& type, const std::string& first,
                 const std::string& second) {
    return type && (*type == first || (!second.empty() && *type == second));
}

std::optional<std::int32_t>
payingSymbol(const games::slot::common::logic::imp::models::SlotCommonWinComboModel& row) {
    // The first trigger alone decides the paying symbol; later ones add only to the count.
    if (row.winComboTrigger.empty() || !row.winComboTrigger.front() || !row.winComboTrigger.front()->Id) {
        return std::nullopt;
    }
    const double id = platform::number::toNumber(*row.winComboTrigger.front()->Id);
    // Lets through whole numbers from 0 to 65534. Text that is no number, fractions and values out
    // of range are refused here, before the cast, which is undefined for a double that does not
    // fit.
    if (!std::isfinite(id) || id < 0 || id != std::floor(id) || id >= NO_SYMBOL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(id);
}

} // namespace

void forEachPayTableRow(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config,
                        const std::string& type, const std::string& otherType,
                        const std::function<void(const PayTableRow&)>& visit) {
    if (!config.ListOfWinCombos) {
        return;
    }
    for (const auto& row : *config.ListOfWinCombos) {
        if (!row || !typeMatches(row->winComboType, type, otherType)) {
            continue;
        }
        const std::optional<std::int32_t> symbol = payingSymbol(*row);
        if (!symbol) {
            if (logger()->isWarningEnabled()) {
                logger()->warning("pay table row " + row->winComboId.value_or("") +
                                  " names no paying symbol and is left out");
            }
            continue;
        }
        // The count is at least 1, because payingSymbol has refused empty trigger lists; WinTable
        // relies on this when it subtracts 1. A multiplier of 20 at a bet of 0.5 gives a win of
        // 10.
        visit({*symbol, static_cast<std::int32_t>(row->winComboTrigger.size()), row->multiplier * config.Bet,
               row->winComboId.value_or("")});
    }
}

} // namespace common::models
