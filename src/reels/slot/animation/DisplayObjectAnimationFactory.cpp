/*
 * Puts the cell's picture on the shared player, so play it before the next create replaces that
 * picture.
 */
#include "reels/slot/animation/DisplayObjectAnimationFactory.h"

namespace slot::animation {

std::shared_ptr<IAnimationPlayer> DisplayObjectAnimationFactory::create(const model::SymbolPos& pos) {
    animationPlayer->setAnimationObject(graphicFactory->create(pos));
    return animationPlayer;
}

} // namespace slot::animation
