#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "reels/slot/spin/IReelSymbolMapper.h"
#include "reels/slot/spin/ReelStopInfo.h"

namespace slot::spin {

// The drawing of one reel.
class IReelGraphic {
public:
    virtual ~IReelGraphic() = default;

    // offset is the fraction of a floor in (−1, 1) moved beyond the whole distance, moveDistance
    // the floors moved per frame, deltaDistanceHint the whole floors moved since the last drawing.
    virtual void update(const IReelSymbolMapper& reelSymbolMapper, double offset, double moveDistance,
                        std::int32_t deltaDistanceHint) = 0;
    // For a direction of travel (negative: symbols moving down).
    virtual void getReelStopInfo(std::int32_t direction, ReelStopInfo& reelStopInfo) const = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> displayObject() const = 0;
    // Allows or forbids the rest picture of one floor.
    virtual void setFreezeSymbolVisibility(std::int32_t floor, bool visible) = 0;
    virtual void resetFreezeSymbolVisibility() = 0;
};

} // namespace slot::spin
