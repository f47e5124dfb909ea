#pragma once

#include "reels/slot/animation/GraphicClass.h"
#include "reels/slot/spin/SymbolSetBase.h"

namespace cindral::view {

// The thirteen reel symbols, index = symbol id, each rendered over one cell background into an
// opaque bitmap of the symbol clip's size on black: the scatter at its first frame, every other
// symbol at its resting last frame. The set's size is the background's.
class ReelSymbolGraphicSet final : public slot::spin::SymbolSetBase {
public:
    explicit ReelSymbolGraphicSet(const slot::animation::GraphicClass& backgroundClass);
};

} // namespace cindral::view
