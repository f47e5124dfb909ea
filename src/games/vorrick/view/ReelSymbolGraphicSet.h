#pragma once

#include "reels/slot/spin/SymbolSetBase.h"

namespace vorrick::view {

// The nine reel symbols, index = symbol id, each drawn over the one cell background into an
// opaque bitmap on white; the set's size is the background's.
class ReelSymbolGraphicSet final : public slot::spin::SymbolSetBase {
public:
    ReelSymbolGraphicSet();
};

} // namespace vorrick::view
