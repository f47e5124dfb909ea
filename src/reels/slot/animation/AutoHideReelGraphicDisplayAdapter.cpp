/*
 * Keeps the reels' own symbols in step with the pictures placed over them. Placing a picture hides
 * the symbol at that reel and floor, and removing it shows the symbol again. Bulk removals reset
 * the visibility for a whole reel or for all reels.
 */
#include "reels/slot/animation/AutoHideReelGraphicDisplayAdapter.h"

#include <stdexcept>

namespace slot::animation {

AutoHideReelGraphicDisplayAdapter::AutoHideReelGraphicDisplayAdapter(
    std::shared_ptr<IReelWindowDisplayAdapter> targetDisplayAdapter,
    std::vector<std::shared_ptr<spin::IReelGraphic>> reelGraphics)
    : _target(std::move(targetDisplayAdapter)), _reelGraphics(std::move(reelGraphics)) {}

utils::Callable<>
AutoHideReelGraphicDisplayAdapter::setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                              const model::SymbolPos& pos) {
    // The symbol is hidden at once, not when the returned callable runs. An unknown reel throws
    // here, before the target is changed.
    graphicOf(pos.reel).setFreezeSymbolVisibility(pos.floor, false);
    return _target->setChildAt(displayObject, pos);
}

void AutoHideReelGraphicDisplayAdapter::removeChildAt(const model::SymbolPos& pos) {
    graphicOf(pos.reel).setFreezeSymbolVisibility(pos.floor, true);
    _target->removeChildAt(pos);
}

void AutoHideReelGraphicDisplayAdapter::removeChildrenOnReel(std::int32_t reel) {
    _target->removeChildrenOnReel(reel);
    graphicOf(reel).resetFreezeSymbolVisibility();
}

void AutoHideReelGraphicDisplayAdapter::removeAllChildren() {
    _target->removeAllChildren();
    for (const auto& graphic : _reelGraphics) {
        graphic->resetFreezeSymbolVisibility();
    }
}

platform::display::DisplayObjectPtr
AutoHideReelGraphicDisplayAdapter::getChildAt(const model::SymbolPos& pos) {
    return _target->getChildAt(pos);
}

// With five graphics, reels 0 to 4 are accepted while -1 and 5 throw. The range tests come first,
// so the list is indexed only within its bounds; a null entry counts as no graphic.
spin::IReelGraphic& AutoHideReelGraphicDisplayAdapter::graphicOf(std::int32_t reel) const {
    if (reel < 0 || static_cast<std::size_t>(reel) >= _reelGraphics.size() ||
        !_reelGraphics[std::size_t(reel)]) {
        throw std::out_of_range("AutoHideReelGraphicDisplayAdapter: no reel graphic for reel " +
                                std::to_string(reel));
    }
    return *_reelGraphics[static_cast<std::size_t>(reel)];
}

} // namespace slot::animation
