/*
 * Keeps a table of the object shown on each window cell, in step with the reels' containers.
 * Placing and removing both look the cell up through slot, which checks the range before a
 * container is indexed. The SymbolPos forms forward to the (reel, floor) forms, and the bulk
 * removals are built on removeChild.
 */
#include "reels/slot/animation/BasicDisplayAdapter.h"

#include <stdexcept>

namespace slot::animation {

// A negative floor count becomes 0, which leaves no cells. The table is sized from the members
// because the placeHolders parameter has been moved from by then.
BasicDisplayAdapter::BasicDisplayAdapter(
    std::vector<platform::display::DisplayObjectContainerPtr> placeHolders, double symbolHeight,
    std::int32_t numFloors)
    : _placeHolders(std::move(placeHolders)), _symbolHeight(symbolHeight), _numFloors(std::max(numFloors, 0)),
      _cells(_placeHolders.size() * static_cast<std::size_t>(_numFloors)) {}

utils::Callable<> BasicDisplayAdapter::setChild(const platform::display::DisplayObjectPtr& displayObject,
                                                std::int32_t reel, std::int32_t floor) {
    auto& cell = slot(reel, floor);
    const auto& container = _placeHolders[static_cast<std::size_t>(reel)];
    if (cell) {
        container->removeChild(cell);
    }
    container->addChild(displayObject);
    cell = displayObject;
    // Floor 2 with a symbol height of 100 puts the object at y 200 in its reel's container; x is
    // not touched.
    displayObject->setY(floor * _symbolHeight);
    return nullptr;
}

utils::Callable<> BasicDisplayAdapter::setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                                  const model::SymbolPos& pos) {
    return setChild(displayObject, pos.reel, pos.floor);
}

void BasicDisplayAdapter::removeChild(std::int32_t reel, std::int32_t floor) {
    auto& cell = slot(reel, floor);
    // An empty cell is left alone, which lets the bulk removals visit every cell.
    if (cell) {
        _placeHolders[static_cast<std::size_t>(reel)]->removeChild(cell);
        cell = nullptr;
    }
}

void BasicDisplayAdapter::removeChildAt(const model::SymbolPos& pos) {
    removeChild(pos.reel, pos.floor);
}

void BasicDisplayAdapter::removeChildrenOnReel(std::int32_t reel) {
    for (std::int32_t floor = 0; floor < _numFloors; ++floor) {
        removeChild(reel, floor);
    }
}

void BasicDisplayAdapter::removeAllChildren() {
    for (std::size_t reel = 0; reel < _placeHolders.size(); ++reel) {
        removeChildrenOnReel(static_cast<std::int32_t>(reel));
    }
}

platform::display::DisplayObjectPtr BasicDisplayAdapter::getChild(std::int32_t reel, std::int32_t floor) {
    return slot(reel, floor);
}

platform::display::DisplayObjectPtr BasicDisplayAdapter::getChildAt(const model::SymbolPos& pos) {
    return getChild(pos.reel, pos.floor);
}

platform::display::DisplayObjectPtr& BasicDisplayAdapter::slot(std::int32_t reel, std::int32_t floor) {
    if (reel < 0 || static_cast<std::size_t>(reel) >= _placeHolders.size() || floor < 0 ||
        floor >= _numFloors) {
        throw std::out_of_range("BasicDisplayAdapter: no cell at reel " + std::to_string(reel) + ", floor " +
                                std::to_string(floor));
    }
    // Cells lie reel after reel: with 3 floors, reel 2, floor 1 is index 2 * 3 + 1 = 7. The
    // reference lets callers replace the entry in place.
    return _cells[static_cast<std::size_t>(reel) * static_cast<std::size_t>(_numFloors) +
                  static_cast<std::size_t>(floor)];
}

} // namespace slot::animation
