/*
 * Checks how an amount is split into chips, how a split entry prints and how a chip is duplicated.
 * The split cases go through split(), which turns the model's entries into plain pairs, so a whole
 * result is compared at once and "no split" stays distinct from a split whose counts are all zero.
 * Chips are tried from the last to the first, so the order of the input decides the outcome.
 */
#include "gui/client/menutoolbar/model/MenuChipModel.h"

#include "platform/display/BlurFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using client::menutoolbar::model::ChipListModel;
using client::menutoolbar::model::MenuChipModel;

namespace {

// {value, count} from the last chip to the first; none for no split.
using Split = std::optional<std::vector<std::pair<double, double>>>;

// Keeps the entries in the order getChipList gives them, so a comparison checks that order too.
Split split(const std::vector<double>& chips, double amount) {
    const auto found = MenuChipModel::getChipList(amount, chips);
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::pair<double, double>> entries;
    for (const auto& entry : *found) {
        entries.emplace_back(entry->Value, entry->ChipNumber);
    }
    return entries;
}

} // namespace

TEST(MenuChipModel, CoinChangeTakesTheMostOfTheLastChipThatStillLeavesAnExactSplit) {
    struct Case {
        const char* name;
        std::vector<double> chips;
        double amount;
        Split expected;
    };
    // For 6 from {2, 5}, one 5 would leave 1, which no 2 can pay, so 5 is counted 0 times and 2
    // three times. For 7 from {5, 1}, the last chip is 1 and takes the whole amount. The tenths
    // row must come out exact although 0.1 + 0.2 does not equal 0.3 in binary doubles. An unused
    // chip keeps its entry with a count of 0.
    const Case cases[] = {
        {"the largest chip would leave a remainder", {2, 5}, 6, {{{5, 0}, {2, 3}}}},
        {"halves", {0.5, 1, 2, 5}, 3.5, {{{5, 0}, {2, 1}, {1, 1}, {0.5, 1}}}},
        {"ascending chips", {1, 5, 10, 25}, 37, {{{25, 1}, {10, 1}, {5, 0}, {1, 2}}}},
        {"descending chips fill the smallest first", {5, 1}, 7, {{{1, 7}, {5, 0}}}},
        {"tenths", {0.1, 0.2, 0.5}, 0.3, {{{0.5, 0}, {0.2, 1}, {0.1, 1}}}},
        {"4.1 is 410 hundredths", {0.1, 4}, 4.1, {{{4, 1}, {0.1, 1}}}},
        {"no split", {2, 5}, 1, std::nullopt},
        {"no split of halves", {0.5, 1, 2, 5}, 0.75, std::nullopt},
        {"nothing to split", {1, 2, 5}, 0, {{{5, 0}, {2, 0}, {1, 0}}}},
        {"no chips, nothing to split", {}, 0, {{}}},
        {"no chips", {}, 1, std::nullopt},
        {"a chip of 0 is never taken", {0, 1}, 3, {{{1, 3}, {0, 0}}}},
        {"a negative amount", {1}, -2, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.chips, c.amount), c.expected) << c.name;
    }
}

TEST(MenuChipModel, AChipListEntryNamesItsCountAndValue) {
    ChipListModel entry;
    entry.ChipNumber = 3;
    entry.Value = 2;
    EXPECT_EQ(entry.toString(), "[ChipListModel]: ChipNumber=3, Value=2");
    entry.Value = 0.5;
    EXPECT_EQ(entry.toString(), "[ChipListModel]: ChipNumber=3, Value=0.5");
}

TEST(MenuChipModel, ADuplicateHasAFreshClipWithTheSourceClipsLookAndNoListener) {
    MenuChipModel source;
    source.Value = 5;
    source.Color = MenuChipModel::RedColor;
    source.Id = "chipRedChip";
    source.Text = "five";
    // Does nothing when called; it is set so that its absence from the copy proves something.
    source.Listener = [](const platform::events::EventPtr&) {};
    // Each call makes a blank clip, and the look is set on source.MC alone, so the copy can have
    // it from nowhere else.
    source.ChipClass = [] { return std::make_shared<platform::display::MovieClip>(); };
    source.MC = std::make_shared<platform::display::MovieClip>();
    source.MC->setX(12);
    source.MC->setScaleX(2);
    source.MC->setFilters({std::make_shared<platform::display::BlurFilter>()});
    source.MC->setCacheAsBitmap(true);
    source.MC->setOpaqueBackground(0xff0000u);

    const auto copy = MenuChipModel::getDuplicateChip(source);
    EXPECT_FALSE(copy->Listener);
    EXPECT_EQ(copy->Value, 5);
    EXPECT_EQ(copy->Color, "RedChip");
    EXPECT_EQ(copy->Id, "chipRedChip");
    EXPECT_EQ(copy->Text, "five");
    ASSERT_TRUE(copy->MC);
    EXPECT_NE(copy->MC, source.MC);
    EXPECT_DOUBLE_EQ(copy->MC->x(), 12);
    EXPECT_DOUBLE_EQ(copy->MC->scaleX(), 2);
    EXPECT_EQ(copy->MC->filters().size(), 1u);
    EXPECT_TRUE(copy->MC->cacheAsBitmap());
    EXPECT_EQ(copy->MC->opaqueBackground(), 0xff0000u);

    // A product that is not a MovieClip leaves the copy without a clip, even though source.MC is
    // still set.
    source.ChipClass = [] { return std::make_shared<platform::Text>("not a clip"); };
    EXPECT_FALSE(MenuChipModel::getDuplicateChip(source)->MC);
}
