/*
 * Keeps a list of lines and searches it for the symbols of a line in a given win state. The list
 * is made when the first line is added and dropped by clearAllLines(), after which the count is -1
 * and searches find nothing. Null lines are accepted into the list, so code that walks it has to
 * test each entry.
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonLinesModel.h"

#include "foundation/logging/Logger.h"

namespace games::slot::common::logic::imp::models {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger(
        "net.Lumora.online.games.slot.common.logic.imp.models.SlotCommonLinesModel");
    return instance;
}

} // namespace

// Leaves the symbols and the id alone. The -1 differs from the 0 of a new line, so a search for a
// reset line must pass -1 as its count.
void SlotCommonLineModel::resetLine() {
    _isWinLine = false;
    _winSymbolsCount = -1;
}

std::string SlotCommonLineModel::toString() const {
    return "[LineModel]: symbolsOnLine: '" + _symbolsOnLine.value_or("null") + "'; isWinLine: '" +
           (_isWinLine ? "true" : "false") + "'; lineId: '" + _lineId.value_or("null") +
           "'; winSymbolsCount: '" + std::to_string(_winSymbolsCount) + "';";
}

void SlotCommonLinesModel::LinesModel() {
    // Installs a new list instead of emptying the old one, so a holder of the pointer from
    // getAllLines() keeps the earlier lines.
    _lines = std::make_shared<LineList>();
}

void SlotCommonLinesModel::addLine(const std::shared_ptr<SlotCommonLineModel>& line) {
    // The level is checked first so that the line's text is not built when fine logging is off.
    if (logger()->isFineEnabled()) {
        logger()->fine("addLine invoked: " + (line ? line->toString() : std::string("null")));
    }
    if (!_lines) {
        LinesModel();
    }
    _lines->push_back(line);
}

std::int32_t SlotCommonLinesModel::getLinesCount() const {
    return _lines ? static_cast<std::int32_t>(_lines->size()) : -1;
}

std::optional<std::string>
SlotCommonLinesModel::getLineCrossedSymbols(const std::optional<std::string>& lineId, bool isWin,
                                            std::int32_t winSymbolsCount) const {
    if (!_lines) {
        return std::nullopt;
    }
    for (const auto& line : *_lines) {
        // All three values must match exactly. A search without an id matches lines that have no
        // id either.
        if (line && line->getLineId() == lineId && line->getIsWinLine() == isWin &&
            line->getWinSymbolsCount() == winSymbolsCount) {
            return line->getSymbolsOnLine();
        }
    }
    return std::nullopt;
}

std::string SlotCommonLinesModel::toString() const {
    std::string text = "[LinesModel]: lines: \n ";
    if (_lines) {
        for (const auto& line : *_lines) {
            text += (line ? line->toString() : std::string("null")) + " \n ";
        }
    }
    return text;
}

} // namespace games::slot::common::logic::imp::models
