#pragma once

#include "reels/slot/spin/SymbolSetBase.h"

namespace pyrelle::view {

// The ten reel pictures, index = symbol id, each drawn once into a transparent bitmap of its
// own size; the set's size is the joker's.
class ReelSymbolGraphicSet final : public slot::spin::SymbolSetBase {
public:
    ReelSymbolGraphicSet();
};

// The four wheel pictures in wheel symbol order, plain for the left wheel or mirrored for the
// right one, each drawn once into a transparent bitmap; the set's size is that of Wheel_up.
class BonusReelSymbolGraphicSet final : public slot::spin::SymbolSetBase {
public:
    explicit BonusReelSymbolGraphicSet(bool mirrored);
};

} // namespace pyrelle::view
