#pragma once

#include <cstdint>

namespace slot::model {

// The address of one window cell: reels count from 0 at the left, floors from 0 at the top.
struct SymbolPos {
    std::int32_t reel = 0;
    std::int32_t floor = 0;

    static void copy(const SymbolPos& source, SymbolPos& target);
};

} // namespace slot::model
