#pragma once

#include "games/pyrelle/model/BonusModel.h"

#include <array>
#include <cstdint>

namespace pyrelle::view {

// Which fuses a bonus lays: a row whose middle cell holds the reference symbol (or the joker)
// gets a full fuse when both wheels point at it and a half one when only the left wheel does; a
// row without it gets a half fuse when the left wheel points at it. It decides only what is
// drawn, never an amount.
struct FuseRule {
    // Whether the wheel symbol points at the row (0 top, 1 middle, 2 bottom).
    static bool pointsTo(std::int32_t wheelSymbol, std::int32_t row);
    // Whether a cell shows the reference symbol: the symbol itself or the joker.
    static bool matches(std::int32_t symbol, std::int32_t reference);
    // The fuses of the three rows, from the middle reel's three symbols (top first), the
    // reference symbol and the wheels' symbols at their stops.
    static model::BonusModel evaluate(const std::array<std::int32_t, 3>& middleReel, std::int32_t reference,
                                      std::int32_t left, std::int32_t right);
};

} // namespace pyrelle::view
