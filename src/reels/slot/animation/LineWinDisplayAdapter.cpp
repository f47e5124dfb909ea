/*
 * Shows at most one object per reel, remembered in _reels so that the next placing on that reel
 * can take it out of the container. The floor sets only the height at which the object appears and
 * is not stored, which is why the methods that address a single cell throw. Reel lookups go
 * through slot, which checks the range.
 */
#include "reels/slot/animation/LineWinDisplayAdapter.h"

#include <stdexcept>

namespace slot::animation {

// _reels is sized from the member, which is declared first, because the parameter has been moved
// from by then.
LineWinDisplayAdapter::LineWinDisplayAdapter(
    std::vector<platform::display::DisplayObjectContainerPtr> placeHolders, double symbolHeight)
    : _placeHolders(std::move(placeHolders)), _symbolHeight(symbolHeight), _reels(_placeHolders.size()) {}

utils::Callable<> LineWinDisplayAdapter::setChild(const platform::display::DisplayObjectPtr& displayObject,
                                                  std::int32_t reel, std::int32_t floor) {
    // The lookup comes first so that a bad reel throws before the container is indexed or anything
    // is changed.
    auto& held = slot(reel);
    const auto& container = _placeHolders[static_cast<std::size_t>(reel)];
    // Placing on reel 2, floor 0 and then on reel 2, floor 2 takes the first object out, although
    // the floors differ.
    if (held) {
        container->removeChild(held);
    }
    container->addChild(displayObject);
    held = displayObject;
    // With a symbol height of 100, floor 2 gives y 200. The floor is not range-checked here.
    displayObject->setY(floor * _symbolHeight);
    return nullptr;
}

utils::Callable<> LineWinDisplayAdapter::setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                                    const model::SymbolPos& pos) {
    return setChild(displayObject, pos.reel, pos.floor);
}

void LineWinDisplayAdapter::removeChild(std::int32_t, std::int32_t) {
    throw std::logic_error("removeChild not supported");
}

void LineWinDisplayAdapter::removeChildAt(const model::SymbolPos&) {
    throw std::logic_error("removeChildAt not supported");
}

void LineWinDisplayAdapter::removeChildrenOnReel(std::int32_t reel) {
    auto& held = slot(reel);
    // A reel with nothing on it is left alone, so removeAllChildren can visit every reel.
    if (held) {
        _placeHolders[static_cast<std::size_t>(reel)]->removeChild(held);
        held = nullptr;
    }
}

void LineWinDisplayAdapter::removeAllChildren() {
    for (std::size_t reel = 0; reel < _reels.size(); ++reel) {
        removeChildrenOnReel(static_cast<std::int32_t>(reel));
    }
}

platform::display::DisplayObjectPtr LineWinDisplayAdapter::getChild(std::int32_t, std::int32_t) {
    throw std::logic_error("getChild not supported");
}

platform::display::DisplayObjectPtr LineWinDisplayAdapter::getChildAt(const model::SymbolPos&) {
    throw std::logic_error("getChildAt not supported");
}

// The way to read a placed object back; null when the reel is empty.
platform::display::DisplayObjectPtr LineWinDisplayAdapter::getChildOnReel(std::int32_t reel) {
    return slot(reel);
}

// Returns a reference into _reels so that callers can replace or clear the entry in place.
platform::display::DisplayObjectPtr& LineWinDisplayAdapter::slot(std::int32_t reel) {
    if (reel < 0 || static_cast<std::size_t>(reel) >= _reels.size()) {
        throw std::out_of_range("LineWinDisplayAdapter: no reel " + std::to_string(reel));
    }
    return _reels[static_cast<std::size_t>(reel)];
}

} // namespace slot::animation
