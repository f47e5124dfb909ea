/*
 * Checks the table that maps a component key to its class name and movie path. One test pins keys
 * to their row positions and proves that no key occurs twice; the other looks rows up through find
 * and compares their contents, including keys that have no row.
 */
#include "gui/services/gui/components/ComponentsTable.h"

#include "foundation/client/interfaces/enums/AllComponentsEnum.h"
#include "gui/client/interfaces/gui/ComponentsEnum.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using client::interfaces::gui::ComponentsEnum;
using services::gui::components::ComponentsTable;

TEST(ComponentsTableTest, EachConstantIsTheKeyOfItsRow) {
    struct Case {
        // Held by reference, so each entry must name a string that outlives the list. A literal
        // here would create a temporary and leave the reference dangling.
        const std::string& constant;
        std::size_t row;
    };
    // Covers 18 of the 24 rows. Indexes 10 to 12 and 19 to 21 are not listed and are checked only
    // for uniqueness below.
    const std::vector<Case> cases = {
        {ComponentsEnum::INFO_BAR, 0},        {ComponentsEnum::RESULT_SEQUENCE, 1},
        {ComponentsEnum::SCREEN_LOCKER, 2},   {ComponentsEnum::CHIP_HOLDER, 3},
        {ComponentsEnum::FUNCTIONS_BAR, 4},   {ComponentsEnum::INFO_PANEL, 5},
        {ComponentsEnum::LOGIN_SCREEN, 6},    {ComponentsEnum::VIRTUAL_KEYBOARD, 7},
        {ComponentsEnum::VISUAL_TIMER, 8},    {ComponentsEnum::RESTORE_MENU, 9},
        {ComponentsEnum::STATUS_BAR, 13},     {ComponentsEnum::NUMERIC_KEYBOARD, 14},
        {ComponentsEnum::CHAT, 15},           {ComponentsEnum::CARDS_HOLDER, 16},
        {ComponentsEnum::BUTTONS_HOLDER, 17}, {ComponentsEnum::AVATAR_SETTER, 18},
        {ComponentsEnum::ANNOUMCEMENTS, 22},  {ComponentsEnum::PLAYER_WALLET, 23},
    };
    const auto& rows = ComponentsTable::rows();
    ASSERT_EQ(rows.size(), 24u);
    for (const auto& c : cases) {
        // Indexes start at 0 but the message counts from 1, so a mismatch at index 13 is reported
        // as row 14.
        EXPECT_EQ(rows.at(c.row).key, c.constant) << "row " << c.row + 1;
    }
    std::set<std::string> keys;
    for (const auto& row : rows) {
        // insert reports false in second when the key is already there. A duplicate would make a
        // look-up by key ambiguous.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    }
}

TEST(ComponentsTableTest, RowsNameTheClassAndMovieOfTheirKey) {
    struct Case {
        std::string key;
        std::string className;
        std::string moviePath;
    };
    // The first three rows have a short key that differs from the class name. In the others the
    // key is the class name itself, so both columns use the same constant.
    const std::vector<Case> cases = {
        {"ChipsHolder component", "net.Lumora.online.common.components.chipsHolder.ChipsHolder",
         "Components/ChipsHolderComponent"},
        {"CardsHolder component", "net.Lumora.online.common.components.cardsHolder.CardsHolder",
         "Components/CardsHolderComponent"},
        {"ButtonsHolder component", "net.Lumora.online.common.components.buttonsHolder.ButtonsHolder",
         "Components/ButtonsHolderComponent"},
        {ComponentsEnum::NUMERIC_KEYBOARD, ComponentsEnum::NUMERIC_KEYBOARD,
         "Components/NumericKeyboardComponent"},
        {ComponentsEnum::ANNOUMCEMENTS, ComponentsEnum::ANNOUMCEMENTS, "Components/AnnouncementComponent"},
        {client::interfaces::enums::AllComponentsEnum::BJ_OPERATION_MONITOR,
         client::interfaces::enums::AllComponentsEnum::BJ_OPERATION_MONITOR, "LiveComponents/BJOM"},
        {client::interfaces::enums::AllComponentsEnum::HELP,
         client::interfaces::enums::AllComponentsEnum::HELP, "Components/HelpScreenComponent"},
    };
    for (const auto& c : cases) {
        const auto* row = ComponentsTable::find(c.key);
        // find answers null for an unknown key, so the test must stop before the row is read.
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->className, c.className);
        EXPECT_EQ(row->moviePath, c.moviePath);
    }
    EXPECT_EQ(ComponentsTable::find("net.Lumora.online.common.components.chipsHolder.ChipsHolder"), nullptr)
        << "the class of a short key is not a key itself";
    EXPECT_EQ(ComponentsTable::find(""), nullptr);
}

} // namespace
