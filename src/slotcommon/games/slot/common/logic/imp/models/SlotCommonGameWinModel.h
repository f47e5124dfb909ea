#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::models {

// One line win. Negative amounts read as 0.
class SlotCommonLineWinModel {
public:
    void setWinAmount(double value) { _winAmount = value; }
    double getWinAmount();
    void setLineId(std::optional<std::string> value) { _lineId = std::move(value); }
    const std::optional<std::string>& getLineId() const { return _lineId; }
    void setBetAmount(double value) { _betAmount = value; }
    double getBetAmount();
    void setPayoutFactor(double value) { _payoutFactor = value; }
    double getPayoutFactor() const { return _payoutFactor; }
    void setIndex(std::optional<std::string> value) { _index = std::move(value); }
    const std::optional<std::string>& getIndex() const { return _index; }

    std::string toString() const;

private:
    double _winAmount = 0;
    std::optional<std::string> _lineId;
    double _betAmount = 0;
    double _payoutFactor = 0;
    std::optional<std::string> _index;
};

// The line wins of one game with their total bet and total win. Negative totals read as 0.
class SlotCommonGameWinModel {
public:
    void setTotalBet(double value) { _totalBet = value; }
    double getTotalBet();
    void setTotalWin(double value) { _totalWin = value; }
    double getTotalWin();
    // Adds the line's bet and win to the totals; a null line changes nothing.
    void addLineWin(const std::shared_ptr<SlotCommonLineWinModel>& lineWin);
    void clearAllWins();
    // -1 while no line win was ever added.
    std::int32_t getLinesWinCount() const;
    // With an id the first line win of that id, else the one at the index; null when neither
    // is given or nothing matches.
    std::shared_ptr<SlotCommonLineWinModel>
    getLineWin(const std::optional<std::string>& lineId = std::nullopt, std::int32_t lineIndex = -1) const;

    std::string toString() const;

private:
    std::shared_ptr<std::vector<std::shared_ptr<SlotCommonLineWinModel>>> _lineWins;
    double _totalBet = 0;
    double _totalWin = 0;
};

} // namespace games::slot::common::logic::imp::models
