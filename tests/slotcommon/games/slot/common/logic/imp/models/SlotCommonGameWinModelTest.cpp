/*
 * Checks how line wins are summed into game totals and how lines are looked up. Both containers
 * report a count of -1 until they are in use, which callers must tell apart from 0.
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonGameWinModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonLinesModel.h"

#include <gtest/gtest.h>

namespace games::slot::common::logic::imp::models {
namespace {

// Builds a line win through the setters, so the amounts pass the same handling of negative values
// as elsewhere.
std::shared_ptr<SlotCommonLineWinModel> lineWin(const std::string& id, double bet, double win) {
    auto line = std::make_shared<SlotCommonLineWinModel>();
    line->setLineId(id);
    line->setBetAmount(bet);
    line->setWinAmount(win);
    return line;
}

TEST(SlotCommonGameWinModelTest, LineWinsAddUpIntoTheTotals) {
    SlotCommonGameWinModel wins;
    EXPECT_EQ(wins.getLinesWinCount(), -1);
    EXPECT_FALSE(wins.getLineWin());
    // A null line win is ignored and does not even start the list, so the count stays at -1.
    wins.addLineWin(nullptr);
    EXPECT_EQ(wins.getLinesWinCount(), -1);
    wins.addLineWin(lineWin("1", 1, 2));
    wins.addLineWin(lineWin("2", 1, 2));
    EXPECT_EQ(wins.getLinesWinCount(), 2);
    // The totals are sums over the added lines: bets 1 + 1 = 2 and wins 2 + 2 = 4.
    EXPECT_EQ(wins.getTotalBet(), 2);
    EXPECT_EQ(wins.getTotalWin(), 4);
    EXPECT_EQ(wins.getLineWin("2")->getLineId(), "2");
    EXPECT_FALSE(wins.getLineWin("3"));
    // Without an id the second argument picks by position from zero, so 1 is the second line and 2
    // is past the end.
    EXPECT_EQ(wins.getLineWin(std::nullopt, 1)->getLineId(), "2");
    EXPECT_FALSE(wins.getLineWin(std::nullopt, 2));
    // Goes back to the unused state, with a count of -1 and not 0.
    wins.clearAllWins();
    EXPECT_EQ(wins.getLinesWinCount(), -1);
    EXPECT_EQ(wins.getTotalWin(), 0);
}

TEST(SlotCommonGameWinModelTest, NegativeAmountsReadAsZero) {
    SlotCommonGameWinModel wins;
    wins.setTotalWin(-5);
    EXPECT_EQ(wins.getTotalWin(), 0);
    wins.setTotalBet(-1);
    EXPECT_EQ(wins.getTotalBet(), 0);
    auto line = lineWin("1", -2, -3);
    EXPECT_EQ(line->getBetAmount(), 0);
    EXPECT_EQ(line->getWinAmount(), 0);
}

TEST(SlotCommonLinesModelTest, LinesAreCountedAndFoundByIdWinAndSymbolCount) {
    SlotCommonLinesModel lines;
    EXPECT_EQ(lines.getLinesCount(), -1);
    EXPECT_FALSE(lines.getLineCrossedSymbols("1", false, 0));
    // An ordinary method despite its name: it creates the empty list, which moves the count from
    // -1 to 0.
    lines.LinesModel();
    EXPECT_EQ(lines.getLinesCount(), 0);
    auto line = std::make_shared<SlotCommonLineModel>();
    EXPECT_EQ(line->getWinSymbolsCount(), 0);
    line->setLineId("1");
    line->setSymbolsOnLine("1,2,3");
    line->setIsWinLine(true);
    line->setWinSymbolsCount(3);
    lines.addLine(line);
    EXPECT_EQ(lines.getLineCrossedSymbols("1", true, 3), "1,2,3");
    // Id, win flag and symbol count must all match; here the flag alone differs and nothing is
    // found.
    EXPECT_FALSE(lines.getLineCrossedSymbols("1", false, 3));
    line->resetLine();
    // A reset line has -1 winning symbols, whereas a new one starts with 0.
    EXPECT_EQ(line->getWinSymbolsCount(), -1);
    EXPECT_FALSE(line->getIsWinLine());
}

} // namespace
} // namespace games::slot::common::logic::imp::models
