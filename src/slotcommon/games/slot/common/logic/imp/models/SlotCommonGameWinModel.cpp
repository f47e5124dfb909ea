/*
 * Collects the line wins of a game, keeps running totals of bet and win, and finds a line win by
 * id or by index. Adding a line reads its amounts through the line's own getters, which raise
 * negative values to 0 first. The list is made on the first add and dropped on clearing, so "no
 * list" and "empty list" are different states.
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonGameWinModel.h"

#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"

namespace games::slot::common::logic::imp::models {

namespace {

// The win model logs under the name of the older class it stands for.
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.games.slot.common.GameWinModel");
    return instance;
}

// Takes the field by reference and writes the 0 back, which is why the amount getters are not
// const. An amount of -5 is returned as 0 and stays 0 afterwards.
double notBelowZero(double& amount) {
    if (amount < 0) {
        amount = 0;
    }
    return amount;
}

std::string number(double value) {
    return platform::number::toString(value);
}

} // namespace

double SlotCommonLineWinModel::getWinAmount() {
    return notBelowZero(_winAmount);
}

double SlotCommonLineWinModel::getBetAmount() {
    return notBelowZero(_betAmount);
}

std::string SlotCommonLineWinModel::toString() const {
    // Prints the stored fields directly, so a negative amount shows as it is until its getter has
    // been called.
    return "[LineWinModel]: lineId='" + _lineId.value_or("null") + "'; betAmount='" + number(_betAmount) +
           "'; winAmount='" + number(_winAmount) + "';";
}

double SlotCommonGameWinModel::getTotalBet() {
    return notBelowZero(_totalBet);
}

double SlotCommonGameWinModel::getTotalWin() {
    return notBelowZero(_totalWin);
}

void SlotCommonGameWinModel::addLineWin(const std::shared_ptr<SlotCommonLineWinModel>& lineWin) {
    if (!lineWin) {
        logger()->finest("winLine was not added because it is null");
        return;
    }
    if (!_lineWins) {
        _lineWins = std::make_shared<std::vector<std::shared_ptr<SlotCommonLineWinModel>>>();
    }
    _lineWins->push_back(lineWin);
    // The amounts are added once, at this moment: a later change to the line does not reach the
    // totals. A line with bet 2 and win -3 adds 2 and 0.
    _totalBet += lineWin->getBetAmount();
    _totalWin += lineWin->getWinAmount();
}

void SlotCommonGameWinModel::clearAllWins() {
    _totalBet = 0;
    _totalWin = 0;
    // Dropping the list, not emptying it, takes getLinesWinCount() back to -1.
    _lineWins.reset();
}

std::int32_t SlotCommonGameWinModel::getLinesWinCount() const {
    return _lineWins ? static_cast<std::int32_t>(_lineWins->size()) : -1;
}

std::shared_ptr<SlotCommonLineWinModel>
SlotCommonGameWinModel::getLineWin(const std::optional<std::string>& lineId, std::int32_t lineIndex) const {
    if (!_lineWins || (!lineId && lineIndex < 0)) {
        return nullptr;
    }
    // An id takes precedence over the index: if no line has it, the result is null even when the
    // index is valid.
    if (lineId) {
        for (const auto& lineWin : *_lineWins) {
            if (lineWin->getLineId() == lineId) {
                return lineWin;
            }
        }
        return nullptr;
    }
    // Negative indexes were turned away above, so the cast to an unsigned type cannot wrap here.
    return static_cast<std::size_t>(lineIndex) < _lineWins->size() ? _lineWins->at(lineIndex) : nullptr;
}

std::string SlotCommonGameWinModel::toString() const {
    return "[GameWinModel]: totalBet: '" + number(_totalBet) + "'; totalWin: '" + number(_totalWin) +
           "'; winLinesCount: '" + std::to_string(getLinesWinCount()) + "';";
}

} // namespace games::slot::common::logic::imp::models
