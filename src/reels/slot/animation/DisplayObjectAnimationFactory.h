#pragma once

#include <memory>

#include "reels/slot/animation/IAnimationFactory.h"
#include "reels/slot/animation/IDisplayObjectFactory.h"

namespace slot::animation {

// Joins a picture factory to one player shared by every cell: each cell's picture becomes the
// object that the player's next play animates.
class DisplayObjectAnimationFactory : public IAnimationFactory {
public:
    DisplayObjectAnimationFactory(std::shared_ptr<IDisplayObjectFactory> graphicFactory,
                                  std::shared_ptr<IDisplayObjectAnimationPlayer> animationPlayer)
        : graphicFactory(std::move(graphicFactory)), animationPlayer(std::move(animationPlayer)) {}

    std::shared_ptr<IAnimationPlayer> create(const model::SymbolPos& pos) override;

    std::shared_ptr<IDisplayObjectFactory> graphicFactory;
    std::shared_ptr<IDisplayObjectAnimationPlayer> animationPlayer;
};

} // namespace slot::animation
