#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "reels/slot/model/SymbolPos.h"
#include "reels/utils/Callable.h"

namespace slot::animation {

// Places display objects on window cells, over the reels, and removes them again. Placing
// answers an update function for displays that must be refreshed whenever a placed clip shows
// another frame, or none. Adapters read a cell record at once and never keep it.
class IReelWindowDisplayAdapter {
public:
    virtual ~IReelWindowDisplayAdapter() = default;

    virtual utils::Callable<> setChild(const platform::display::DisplayObjectPtr& displayObject,
                                       std::int32_t reel, std::int32_t floor) = 0;
    virtual utils::Callable<> setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                         const model::SymbolPos& pos) = 0;
    virtual void removeChild(std::int32_t reel, std::int32_t floor) = 0;
    virtual void removeChildAt(const model::SymbolPos& pos) = 0;
    virtual void removeChildrenOnReel(std::int32_t reel) = 0;
    virtual void removeAllChildren() = 0;
    virtual platform::display::DisplayObjectPtr getChild(std::int32_t reel, std::int32_t floor) = 0;
    virtual platform::display::DisplayObjectPtr getChildAt(const model::SymbolPos& pos) = 0;
};

} // namespace slot::animation
