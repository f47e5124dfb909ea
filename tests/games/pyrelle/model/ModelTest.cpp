/*
 * Checks how the game's models turn text and configuration rows into numbers: wheel strips, wheel
 * stops and the two columns of the pay table. The models are built directly, without logic or
 * view, and much of the input is short, overlong or malformed, to pin down what each parser puts
 * in place of a missing value.
 */
#include "games/quintellib/WinChainSupport.h"

#include "games/pyrelle/model/SlotCommonStaticModelBonus.h"
#include "games/pyrelle/model/WheelBonusStop.h"
#include "games/pyrelle/model/WinTable.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"

#include <gtest/gtest.h>

namespace pyrelle::model {
namespace {

namespace slotModels = games::slot::common::logic::imp::models;

struct StripCase {
    const char* value;
    std::vector<slot::model::ReelStrip> strips;
};

TEST(SlotCommonStaticModelBonusTest, TheLeftStripsLengthIsBothStripsLength) {
    // The left strip sets the length. A shorter right strip is filled with 0 and a longer one is
    // cut, so 3|2|1|0 beside 0|1 becomes {3, 2}. A field that is empty or not a number reads as 0,
    // and without a comma the whole right strip is zeros.
    for (const StripCase& c : {
             StripCase{"0|1|2|3,3|2|1", {{0, 1, 2, 3}, {3, 2, 1, 0}}},
             StripCase{"0|1,3|2|1|0", {{0, 1}, {3, 2}}},
             StripCase{"2|x|1", {{2, 0, 1}, {0, 0, 0}}},
             StripCase{"1|2,|3", {{1, 2}, {0, 3}}},
         }) {
        const SlotCommonStaticModelBonus wheels(c.value);
        EXPECT_EQ(wheels.reelSymbols(), c.strips) << c.value;
        EXPECT_EQ(wheels.numReels(), 2);
        EXPECT_EQ(wheels.numVisibleSymbols(), 1);
        EXPECT_TRUE(wheels.winLines().empty());
    }
    // Built without a text there are no reels at all, and asking for a symbol gives -1 instead of
    // reading a strip that does not exist.
    const SlotCommonStaticModelBonus none;
    EXPECT_EQ(none.numReels(), 0);
    EXPECT_EQ(none.numVisibleSymbols(), 0);
    EXPECT_EQ(none.symbolAt(0, 0), -1);
}

TEST(SlotCommonStaticModelBonusTest, AStopOutsideTheStripIsReadRoundIt) {
    const SlotCommonStaticModelBonus wheels("0|1|2|3,3|2|1|0");
    // On four symbols stop 6 is read at 6 - 4 = 2, stop -1 at 3, and stop 4 of the right strip at
    // 0, where that strip holds a 3.
    EXPECT_EQ(wheels.symbolAt(0, 6), 2);
    EXPECT_EQ(wheels.symbolAt(0, -1), 3);
    EXPECT_EQ(wheels.symbolAt(1, 4), 3);
}

TEST(WheelBonusStopTest, TheStopsAreTheTwoFieldsOfTheValue) {
    struct Case {
        const char* value;
        std::int32_t left;
        std::int32_t right;
    };
    // Each field falls back to 0 by itself: "a|5" loses the left stop and keeps the right one.
    for (const Case& c : {Case{"2|7", 2, 7}, Case{"2", 2, 0}, Case{"a|5", 0, 5}, Case{"", 0, 0}}) {
        games::slot::common::logic::imp::xmlmodels::CustomParameterType parameter;
        parameter.Value = c.value;
        const WheelBonusStop stop(&parameter);
        EXPECT_EQ(stop.leftWheelStop, c.left) << c.value;
        EXPECT_EQ(stop.rightWheelStop, c.right) << c.value;
    }
    // A null parameter is a valid input and gives the same stops as an empty value.
    const WheelBonusStop none(nullptr);
    EXPECT_EQ(none.leftWheelStop, 0);
    EXPECT_EQ(none.rightWheelStop, 0);
}

TEST(PyrelleWinTableTest, IdsBeginningWithBonusFillTheBonusColumnIdsWithoutItTheRegularOne) {
    auto config = quintellib::testing::config();
    // A bet other than 1 makes the multiplication visible: each expected amount is twice its row's
    // multiplier.
    config->Bet = 2;
    config->ListOfWinCombos = std::make_shared<slotModels::SlotCommonWinComboList>();
    struct Row {
        const char* id;
        const char* type;
        const char* symbol;
        double multiplier;
    };
    // Symbol n fills entry n - 1. The rows with multiplier 100 must leave no trace: an id with
    // "bonus" further in, a type other than Payline, and symbol 0. Where two rows meet in one
    // entry the later one stays: bells give 1 x 2 and then 2 x 2 = 4.
    for (const Row& row : {Row{"bonuscherry3", "Payline", "1", 5}, Row{"cherry3", "Payline", "1", 3},
                           Row{"xbonuscherry3", "Payline", "1", 100}, Row{"Bonuscherry3", "Payline", "1", 7},
                           Row{"seven3", "Payline", "9", 4}, Row{"bonusseven3", "Scatter", "9", 100},
                           Row{"joker3", "Payline", "0", 100}, Row{"bonusbell3", "Payline", "7", 1},
                           Row{"bonusbell3", "Payline", "7", 2}}) {
        auto combo = std::make_shared<slotModels::SlotCommonWinComboModel>();
        combo->winComboId = row.id;
        combo->winComboType = row.type;
        combo->multiplier = row.multiplier;
        // The table takes the row from the trigger symbol's id and not from the combo's name, so
        // each combo needs one.
        auto trigger = std::make_shared<slotModels::SlotCommonSymbolModel>();
        trigger->Id = row.symbol;
        combo->winComboTrigger.push_back(trigger);
        config->ListOfWinCombos->push_back(combo);
    }
    const WinTable table(*config);
    // The match is case-sensitive: "Bonuscherry3" is a regular row and the last cherry row.
    EXPECT_EQ(table.regularWins, (std::vector<double>{14, 0, 0, 0, 0, 0, 0, 0, 8}));
    EXPECT_EQ(table.bonusWins, (std::vector<double>{10, 0, 0, 0, 0, 0, 4, 0, 0}));
}

} // namespace
} // namespace pyrelle::model
