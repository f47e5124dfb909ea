#pragma once

#include "platform/display/DisplayObject.h"
#include "reels/slot/model/SymbolPos.h"

namespace slot::animation {

// Makes the picture for a window cell.
class IDisplayObjectFactory {
public:
    virtual ~IDisplayObjectFactory() = default;
    virtual platform::display::DisplayObjectPtr create(const model::SymbolPos& pos) = 0;
};

} // namespace slot::animation
