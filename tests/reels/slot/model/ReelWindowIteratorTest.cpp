/*
 * Checks the iterators that visit the cells of a reel window: a walk over the whole window, and
 * filters that pass on the cells whose symbol matches. walk() resets an iterator and drains it, so
 * calling it twice also tests the restart. The filters take a window and an inner iterator, which
 * is either the whole walk or LineIterator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "reels/slot/model/AllReelWindowIterator.h"
#include "reels/slot/model/EqualSymbolIterator.h"
#include "reels/slot/model/FixedStaticModel.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/slot/model/StopSymbolSet.h"

namespace slot::model {
namespace {

using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;

Cells walk(IWinSymbolIterator& iterator) {
    Cells cells;
    iterator.reset();
    while (iterator.hasNext()) {
        // The reference may point at a record that the next call overwrites, so the numbers are
        // copied out at once.
        const SymbolPos& cell = iterator.next();
        cells.emplace_back(cell.reel, cell.floor);
    }
    return cells;
}

std::shared_ptr<StopSymbolSet> stopSet(std::vector<ReelStrip> strips, std::int32_t floors = 3) {
    auto set = std::make_shared<StopSymbolSet>();
    // The game result is a temporary; update copies its cells, so the set can outlive it.
    set->update(ReelGameResult(std::make_shared<FixedStaticModel>(floors, std::move(strips))));
    return set;
}

// The walk of a line win: one reused record, one cell per reel along a line.
class LineIterator final : public IWinSymbolIterator {
public:
    explicit LineIterator(std::vector<std::int32_t> floors) : _floors(std::move(floors)) {}
    void reset() override { _index = 0; }
    bool hasNext() override { return _index < _floors.size(); }
    // The reference is to the one record and holds its cell until the next call. The index is not
    // checked, so hasNext has to be asked first.
    const SymbolPos& next() override {
        _pos.reel = static_cast<std::int32_t>(_index);
        _pos.floor = _floors[_index++];
        return _pos;
    }

private:
    std::vector<std::int32_t> _floors;
    std::size_t _index = 0;
    SymbolPos _pos;
};

TEST(AllReelWindowIteratorTest, WalksReelByReelFromTheTopAndRestarts) {
    const ReelGameResult result(
        std::make_shared<FixedStaticModel>(3, std::vector<ReelStrip>(5, ReelStrip{1, 2, 3})));
    AllReelWindowIterator iterator(result);
    Cells expected;
    for (std::int32_t reel = 0; reel < 5; ++reel) {
        for (std::int32_t floor = 0; floor < 3; ++floor) {
            expected.emplace_back(reel, floor);
        }
    }
    EXPECT_EQ(walk(iterator), expected);
    EXPECT_FALSE(iterator.hasNext());
    EXPECT_EQ(walk(iterator), expected);
}

TEST(AllReelWindowIteratorTest, AWindowWithoutReelsYieldsNothing) {
    const StopSymbolSet empty;
    AllReelWindowIterator iterator(empty);
    EXPECT_TRUE(walk(iterator).empty());
}

TEST(EqualSymbolIteratorTest, YieldsEveryMatchingCellOfAnInnerWalkThatReusesItsRecord) {
    // Jokers (9) on reels 0, 2 and 3 of the line through floors 1, 0, 2, 1, 1.
    const auto set = stopSet({{1, 9, 3}, {9, 2, 3}, {9, 2, 3}, {1, 2, 9}, {1, 9, 3}});
    // The inner walk visits floors 1, 1, 0, 2, 0 and reads 9, 2, 9, 9, 1, so reels 0, 2 and 3
    // match. A filter that looks ahead for its next match has to copy the cell it found, or the
    // shared record would already hold a later one.
    EqualSymbolIterator jokers(set, 9,
                               std::make_shared<LineIterator>(std::vector<std::int32_t>{1, 1, 0, 2, 0}));
    EXPECT_EQ(walk(jokers), (Cells{{0, 1}, {2, 0}, {3, 2}}));
    EXPECT_EQ(walk(jokers), (Cells{{0, 1}, {2, 0}, {3, 2}}));
}

TEST(EqualSymbolIteratorTest, NoMatchMeansNothingRightAfterReset) {
    const auto set = stopSet({{1, 2, 3}, {4, 5, 6}});
    EqualSymbolIterator sevens(set, 7, std::make_shared<AllReelWindowIterator>(*set));
    // Asked before any reset as well, so construction alone must give a valid answer.
    EXPECT_FALSE(sevens.hasNext());
    sevens.reset();
    EXPECT_FALSE(sevens.hasNext());
}

TEST(FilteredReelWindowSymbolIteratorTest, FiltersAWholeWindowByPredicate) {
    const auto set = stopSet({{1, 2, 3}, {4, 5, 6}});
    FilteredReelWindowSymbolIterator even(
        set, [](std::int32_t symbol) { return symbol % 2 == 0; },
        std::make_shared<AllReelWindowIterator>(*set));
    // The even symbols are 2 on reel 0, and 4 and 6 on reel 1.
    EXPECT_EQ(walk(even), (Cells{{0, 1}, {1, 0}, {1, 2}}));
}

} // namespace
} // namespace slot::model
