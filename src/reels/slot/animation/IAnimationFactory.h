#pragma once

#include <memory>

#include "reels/slot/animation/IAnimationPlayer.h"
#include "reels/slot/model/SymbolPos.h"

namespace slot::animation {

// Gives the player for a window cell, ready to play.
class IAnimationFactory {
public:
    virtual ~IAnimationFactory() = default;
    virtual std::shared_ptr<IAnimationPlayer> create(const model::SymbolPos& pos) = 0;
};

} // namespace slot::animation
