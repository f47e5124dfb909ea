#pragma once

#include "reels/slot/animation/GraphicClass.h"
#include "reels/slot/spin/SymbolSetBase.h"

namespace quintel {

// The nine reel symbols, index = symbol id, each drawn over one cell background into an opaque
// bitmap of the background's size.
class ReelSymbolGraphicSet final : public slot::spin::SymbolSetBase {
public:
    explicit ReelSymbolGraphicSet(const slot::animation::GraphicClass& backgroundClass);
};

} // namespace quintel
