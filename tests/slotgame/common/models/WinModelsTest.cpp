/*
 * Checks which cells a win covers and which amounts the pay tables hold. The win tests walk the
 * cells of line and scatter wins through their iterators. The table tests build a configuration
 * from rows of a type, trigger symbols and a multiplier, and compare the amounts, which are
 * multiplier times bet, found by symbol or by symbol and count.
 */
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/ScatterWin.h"
#include "slotgame/common/models/WinTable.h"

#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/BasicScatterWonCombo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace common::models {
namespace {

using games::slot::common::logic::imp::models::SlotCommonConfigModel;
using games::slot::common::logic::imp::models::SlotCommonSymbolModel;
using games::slot::common::logic::imp::models::SlotCommonWinComboModel;
namespace xml = games::slot::common::logic::imp::xmlmodels;
using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Walks the win through the iterator it creates itself, so line and scatter wins are tested alike.
// Reel and floor are copied out at each step, so nothing depends on the returned reference later.
Cells cellsOf(const Win& win) {
    Cells cells;
    const auto iterator = win.createIterator();
    iterator->reset();
    while (iterator->hasNext()) {
        const slot::model::SymbolPos& cell = iterator->next();
        cells.emplace_back(cell.reel, cell.floor);
    }
    return cells;
}

TEST(LineWin, CellsRunFromTheStartReelInTheWinsDirection) {
    const struct {
        const char* name;
        bool fromLeft;
        std::int32_t startReel;
        std::int32_t symbols;
        Cells cells;
        // The reels run from firstReel up to but not including lastReel, whatever the direction:
        // three symbols leftwards from reel 4 cover 4, 3 and 2 and give 2 and 5. No symbols give
        // an empty range.
        std::int32_t firstReel;
        std::int32_t lastReel;
    } cases[] = {
        {"from the right", false, 4, 3, {{4, 4}, {3, 3}, {2, 2}}, 2, 5},
        {"from the left past an untouched reel", true, 1, 2, {{1, 1}, {2, 2}}, 1, 3},
        {"no symbols", true, 0, 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        LineWin win;
        // The index is the reel and the value its floor, with -1 for a reel the line does not
        // touch.
        win.symbolPositions = {-1, 1, 2, 3, 4};
        win.isFromLeft = c.fromLeft;
        win.startReel = c.startReel;
        win.numberOfSymbols(c.symbols);
        EXPECT_EQ(cellsOf(win), c.cells) << c.name;
        EXPECT_EQ(win.firstReel(), c.firstReel) << c.name;
        EXPECT_EQ(win.lastReel(), c.lastReel) << c.name;
    }
}

TEST(LineWin, ResetStartsTheSameWinAgainAndInitPointsAtAnother) {
    LineWin first;
    first.symbolPositions = {0, 0, 0};
    first.numberOfSymbols(2);
    LineWin second;
    second.symbolPositions = {2, 2, 2};
    second.startReel = 2;
    second.isFromLeft = false;
    second.numberOfSymbols(1);
    LineWinSymbolIterator iterator(first);
    iterator.reset();
    iterator.next();
    iterator.reset();
    // Without the second reset this would be reel 1, the win's second cell.
    EXPECT_EQ(iterator.next().reel, 0);
    iterator.init(second);
    iterator.reset();
    const slot::model::SymbolPos& cell = iterator.next();
    EXPECT_EQ(cell.reel, 2);
    EXPECT_EQ(cell.floor, 2);
    EXPECT_FALSE(iterator.hasNext());
}

// The line knows two reels but the win claims three symbols, so reel 2 comes with floor -1 instead
// of a read past the end.
TEST(LineWin, AWinReachingPastThePaylinesReelsGivesUntouchedCells) {
    LineWin win;
    win.symbolPositions = {1, 1};
    win.numberOfSymbols(3);
    EXPECT_EQ(cellsOf(win), (Cells{{0, 1}, {1, 1}, {2, -1}}));
}

TEST(ScatterWin, CellsAreTheCombinationsSymbolsAndCountThem) {
    xml::BasicScatterWonCombo combo;
    combo.NumOfSymbols = 5;
    combo.WonAmount = 1.5;
    combo.Symbol.emplace();
    for (const auto& [reel, floor] : Cells{{0, 2}, {2, 0}, {4, 1}}) {
        auto symbol = std::make_shared<xml::ScatterSymbol>();
        symbol->SymbolId = "9";
        symbol->ReelId = std::to_string(reel);
        symbol->ReelFloor = floor;
        combo.Symbol->push_back(symbol);
    }
    ScatterWin win;
    win.init(combo);
    // Neither this 7 nor the combination's own 5 may count; the three symbols listed do.
    win.numberOfSymbols(7);
    EXPECT_EQ(win.numberOfSymbols(), 3);
    EXPECT_EQ(win.winSymbol, 9);
    EXPECT_EQ(win.winLine, Win::NO_LINE);
    EXPECT_EQ(win.winAmount, 1.5);
    EXPECT_EQ(cellsOf(win), (Cells{{0, 2}, {2, 0}, {4, 1}}));
}

// The number of trigger ids is the number of symbols the row pays for. All rows share one
// combination id, so the tables cannot tell them apart by it.
std::shared_ptr<SlotCommonWinComboModel> row(const char* type, std::vector<const char*> trigger,
                                             double multiplier) {
    auto combo = std::make_shared<SlotCommonWinComboModel>();
    combo->winComboType = type;
    combo->winComboId = "c";
    combo->multiplier = multiplier;
    for (const char* id : trigger) {
        auto symbol = std::make_shared<SlotCommonSymbolModel>();
        symbol->Id = id;
        combo->winComboTrigger.push_back(symbol);
    }
    return combo;
}

SlotCommonConfigModel payTable(std::vector<std::shared_ptr<SlotCommonWinComboModel>> rows) {
    SlotCommonConfigModel config;
    // With this bet a multiplier of 5 pays 1.
    config.Bet = 0.2;
    for (auto& combo : rows) {
        config.addWinComboToListOfWinCombos(combo);
    }
    return config;
}

// Symbol 2 has two payline rows and the later one counts, 1 x 0.2 = 0.2; symbol 5 gets 10 x 0.2 =
// 2. The scatter row is passed over, so the table ends at symbol 5 and not at 7.
TEST(CommonWinTable, HoldsTheLastPaylineRowOfEachSymbolAtTheBet) {
    const CommonWinTable table(payTable({row("Payline", {"2", "2", "2"}, 5), row("Scatter", {"7", "7"}, 3),
                                         row("Payline", {"5", "5"}, 10), row("Payline", {"2", "2"}, 1)}));
    EXPECT_EQ(table.symbolWins, (std::vector<double>{0, 0, 0.2, 0, 0, 2}));
}

// The first index is the symbol, the second the count: three of symbol 1 pay 5 x 0.2 = 1, four pay
// 2 and five pay 4. The bonus row adds nothing, so symbol 4 has no entry.
TEST(WinTable, HoldsEachSymbolAndCountOfPaylineAndScatterRows) {
    WinTable table(payTable({row("Payline", {"1", "1", "1"}, 5), row("Payline", {"1", "1", "1", "1"}, 10),
                             row("Payline", {"1", "1", "1", "1", "1"}, 20), row("Scatter", {"3", "3"}, 1),
                             row("Bonus", {"4"}, 1)}));
    ASSERT_EQ(table.symbolWins.size(), 4u);
    EXPECT_TRUE(table.symbolWins[0].empty());
    EXPECT_EQ(table.symbolWins[1], (std::vector<double>{0, 0, 1, 2, 4}));
    EXPECT_EQ(table.symbolWins[3], (std::vector<double>{0, 0.2}));
    // A reset overwrites what it reaches and keeps the rest.
    table.reset(payTable({row("Payline", {"1", "1", "1"}, 50)}));
    EXPECT_EQ(table.symbolWins[1], (std::vector<double>{0, 0, 10, 2, 4}));
}

// The first three rows have no trigger, an id that is no number and an id of 70000, which must not
// stretch a table indexed by symbol. Only the last row remains and pays 5 x 0.2 = 1, in both
// tables.
TEST(WinTable, RowsWithoutAPayingSymbolAreLeftOut) {
    const auto config = payTable({row("Payline", {}, 5), row("Scatter", {"x"}, 5),
                                  row("Payline", {"70000"}, 5), row("Payline", {"1", "1"}, 5)});
    const WinTable table(config);
    EXPECT_EQ(table.symbolWins, (std::vector<std::vector<double>>{{}, {0, 1}}));
    EXPECT_EQ(CommonWinTable(config).symbolWins, (std::vector<double>{0, 1}));
}

} // namespace
} // namespace common::models
