/*
 * Forwards each placement and removal to two adapters, background and target, while lookups see
 * the target alone.
 */
#include "reels/slot/animation/AddBackgroundDisplayAdapter.h"

namespace slot::animation {

AddBackgroundDisplayAdapter::AddBackgroundDisplayAdapter(
    std::shared_ptr<IReelWindowDisplayAdapter> targetDisplayAdapter,
    std::shared_ptr<IReelWindowDisplayAdapter> backgroundDisplayAdapter,
    std::shared_ptr<IDisplayObjectFactory> factory)
    : _target(std::move(targetDisplayAdapter)), _background(std::move(backgroundDisplayAdapter)),
      _factory(std::move(factory)) {}

utils::Callable<>
AddBackgroundDisplayAdapter::setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                        const model::SymbolPos& pos) {
    // The background's callable, if there is one, runs at once, before the target is touched. The
    // target's callable is returned unrun, so the caller decides when that step happens and never
    // learns of the background's.
    if (const auto update = _background->setChildAt(_factory->create(pos), pos)) {
        update();
    }
    return _target->setChildAt(displayObject, pos);
}

void AddBackgroundDisplayAdapter::removeChildAt(const model::SymbolPos& pos) {
    _background->removeChildAt(pos);
    _target->removeChildAt(pos);
}

void AddBackgroundDisplayAdapter::removeChildrenOnReel(std::int32_t reel) {
    _background->removeChildrenOnReel(reel);
    _target->removeChildrenOnReel(reel);
}

void AddBackgroundDisplayAdapter::removeAllChildren() {
    _background->removeAllChildren();
    _target->removeAllChildren();
}

platform::display::DisplayObjectPtr AddBackgroundDisplayAdapter::getChildAt(const model::SymbolPos& pos) {
    // A background without a picture on the target is not reported here.
    return _target->getChildAt(pos);
}

} // namespace slot::animation
