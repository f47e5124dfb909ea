/*
 * Shows objects on the cells of a reel window, using one container per reel and a table that
 * remembers which object sits where. The table lets a later placing or removal find the object to
 * take out, and lets getChild answer without searching the containers.
 */
#pragma once

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/animation/IReelWindowDisplayAdapter.h"

namespace slot::animation {

// One slot per cell: a placing replaces only the object of its own cell.
class BasicDisplayAdapter : public IReelWindowDisplayAdapter {
public:
    BasicDisplayAdapter(std::vector<platform::display::DisplayObjectContainerPtr> placeHolders,
                        double symbolHeight, std::int32_t numFloors);

    utils::Callable<> setChild(const platform::display::DisplayObjectPtr& displayObject, std::int32_t reel,
                               std::int32_t floor) override;
    utils::Callable<> setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                 const model::SymbolPos& pos) override;
    void removeChild(std::int32_t reel, std::int32_t floor) override;
    void removeChildAt(const model::SymbolPos& pos) override;
    void removeChildrenOnReel(std::int32_t reel) override;
    void removeAllChildren() override;
    platform::display::DisplayObjectPtr getChild(std::int32_t reel, std::int32_t floor) override;
    platform::display::DisplayObjectPtr getChildAt(const model::SymbolPos& pos) override;

private:
    // Throws std::out_of_range for a cell outside the window.
    platform::display::DisplayObjectPtr& slot(std::int32_t reel, std::int32_t floor);

    // Indexed by reel, so its size is also the reel count. It must stay declared before _cells,
    // whose initializer reads it.
    std::vector<platform::display::DisplayObjectContainerPtr> _placeHolders;
    double _symbolHeight;
    // Never negative, and also needed before _cells is initialized.
    std::int32_t _numFloors;
    // Holds reel count times floor count entries, null where nothing is placed.
    std::vector<platform::display::DisplayObjectPtr> _cells;
};

} // namespace slot::animation
