/*
 * Works out row by row which fuse a bonus draws, from the middle reel, the reference symbol and
 * the two wheel symbols. It keeps no state.
 */
#include "games/pyrelle/view/FuseRule.h"

#include "games/pyrelle/model/Constants.h"

namespace pyrelle::view {

using model::BonusModel;
using model::Constants;

// Wheel symbols 0 to 2 carry the numbers of the rows they point at.
bool FuseRule::pointsTo(std::int32_t wheelSymbol, std::int32_t row) {
    return wheelSymbol == row || wheelSymbol == Constants::BONUS_REEL_ALL;
}

bool FuseRule::matches(std::int32_t symbol, std::int32_t reference) {
    return symbol == reference || symbol == Constants::JOKER;
}

BonusModel FuseRule::evaluate(const std::array<std::int32_t, 3>& middleReel, std::int32_t reference,
                              std::int32_t left, std::int32_t right) {
    BonusModel bonus;
    for (std::int32_t row = 0; row < BonusModel::LENGTH; ++row) {
        const bool leftPoints = pointsTo(left, row);
        auto& way = bonus.ways[static_cast<std::size_t>(row)];
        if (matches(middleReel[static_cast<std::size_t>(row)], reference)) {
            // With the reference in all three rows, left wheel "all" and right wheel 0, row 0 gets
            // a full fuse and rows 1 and 2 a half one. The right wheel alone lays nothing.
            way = !leftPoints            ? BonusModel::EMPTY
                  : pointsTo(right, row) ? BonusModel::FULL
                                         : BonusModel::HALF;
        } else {
            way = leftPoints ? BonusModel::HALF : BonusModel::EMPTY;
        }
    }
    return bonus;
}

} // namespace pyrelle::view
