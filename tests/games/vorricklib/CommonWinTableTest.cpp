/*
 * Checks how a pay table is worked out from a configuration: each case lists win combinations and
 * a bet, config turns them into the model, and the resulting symbolWins is compared entry by
 * entry.
 */
#include "games/vorricklib/model/CommonWinTable.h"

#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <gtest/gtest.h>

namespace vorricklib::model {
namespace {

namespace slotModels = games::slot::common::logic::imp::models;

struct Row {
    const char* type;
    const char* symbol;
    double multiplier;
};

struct TableCase {
    const char* name;
    std::vector<Row> rows;
    double bet;
    std::vector<double> expected;
};

// Each row becomes one combination with its own id and three triggers of the same symbol.
std::shared_ptr<slotModels::SlotCommonConfigModel> config(const TableCase& c) {
    auto model = std::make_shared<slotModels::SlotCommonConfigModel>();
    model->Bet = c.bet;
    model->ListOfWinCombos = std::make_shared<slotModels::SlotCommonWinComboList>();
    int id = 0;
    for (const Row& row : c.rows) {
        auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
        combo->winComboId = "combo" + std::to_string(id++);
        combo->winComboType = row.type;
        combo->multiplier = row.multiplier;
        for (int k = 0; k < 3; ++k) {
            auto trigger = std::make_shared<slotModels::SlotCommonSymbolModel>();
            trigger->Id = row.symbol;
            combo->winComboTrigger.push_back(trigger);
        }
        model->ListOfWinCombos->push_back(combo);
    }
    return model;
}

TEST(VorrickCommonWinTableTest, HoldsEachSymbolsPaylineOrScatterMultiplierTimesTheBet) {
    // The symbol id is the index into the result, and gaps are filled with 0. In the first case 5
    // * 2 = 10 lands at index 2, neither the earlier 3 * 2 nor a sum. The list ends at the highest
    // Payline or Scatter symbol, so the Bonus row for symbol 3 does not lengthen it.
    const TableCase cases[] = {
        {"the later of two payline rows of a symbol wins",
         {{"Payline", "2", 3}, {"Payline", "2", 5}},
         2,
         {0, 0, 10}},
        {"a scatter row counts like a payline row", {{"Scatter", "1", 4}, {"Payline", "0", 1}}, 1, {1, 4}},
        {"a row of another type leaves its symbol untouched",
         {{"Payline", "1", 2}, {"FreeSpin", "1", 9}, {"Bonus", "3", 7}},
         1,
         {0, 2}},
        {"a doubled bet doubles every entry", {{"Payline", "0", 1.5}, {"Scatter", "2", 2}}, 4, {6, 0, 8}},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(CommonWinTable(*config(c)).symbolWins, c.expected) << c.name;
    }
}

} // namespace
} // namespace vorricklib::model
