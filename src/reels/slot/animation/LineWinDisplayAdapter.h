#pragma once

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/animation/IReelWindowDisplayAdapter.h"

namespace slot::animation {

// One slot per reel: a placing replaces the reel's object, whatever its floor. Single cells
// cannot be removed or read (std::logic_error).
class LineWinDisplayAdapter : public IReelWindowDisplayAdapter {
public:
    LineWinDisplayAdapter(std::vector<platform::display::DisplayObjectContainerPtr> placeHolders,
                          double symbolHeight);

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
    platform::display::DisplayObjectPtr getChildOnReel(std::int32_t reel);

private:
    // Throws std::out_of_range for a reel outside the window.
    platform::display::DisplayObjectPtr& slot(std::int32_t reel);

    std::vector<platform::display::DisplayObjectContainerPtr> _placeHolders;
    double _symbolHeight;
    std::vector<platform::display::DisplayObjectPtr> _reels;
};

} // namespace slot::animation
