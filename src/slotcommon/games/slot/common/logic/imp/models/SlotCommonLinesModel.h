#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::models {

// One line of the reel window: the symbols on it and whether, and with how many symbols, it won.
class SlotCommonLineModel {
public:
    void setSymbolsOnLine(std::optional<std::string> value) { _symbolsOnLine = std::move(value); }
    const std::optional<std::string>& getSymbolsOnLine() const { return _symbolsOnLine; }
    void setIsWinLine(bool value) { _isWinLine = value; }
    bool getIsWinLine() const { return _isWinLine; }
    void setLineId(std::optional<std::string> value) { _lineId = std::move(value); }
    const std::optional<std::string>& getLineId() const { return _lineId; }
    void setWinSymbolsCount(std::int32_t value) { _winSymbolsCount = value; }
    std::int32_t getWinSymbolsCount() const { return _winSymbolsCount; }
    // No win, and -1 winning symbols.
    void resetLine();

    std::string toString() const;

private:
    std::optional<std::string> _symbolsOnLine;
    bool _isWinLine = false;
    std::optional<std::string> _lineId;
    std::int32_t _winSymbolsCount = 0;
};

// The lines of a reel window.
class SlotCommonLinesModel {
public:
    using LineList = std::vector<std::shared_ptr<SlotCommonLineModel>>;

    // Gives the model an empty list.
    void LinesModel();
    void addLine(const std::shared_ptr<SlotCommonLineModel>& line);
    void clearAllLines() { _lines.reset(); }
    const std::shared_ptr<LineList>& getAllLines() const { return _lines; }
    // -1 while no list is held.
    std::int32_t getLinesCount() const;
    // The symbols on the first line of that id, win flag and number of winning symbols.
    std::optional<std::string> getLineCrossedSymbols(const std::optional<std::string>& lineId, bool isWin,
                                                     std::int32_t winSymbolsCount) const;

    std::string toString() const;

private:
    std::shared_ptr<LineList> _lines;
};

} // namespace games::slot::common::logic::imp::models
