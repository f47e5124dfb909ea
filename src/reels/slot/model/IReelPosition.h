#pragma once

#include <cstdint>
#include <vector>

#include "reels/slot/model/ISlotStaticModel.h"

namespace slot::model {

// The stop positions of a spin: per reel the strip index shown in the top row.
class IReelPosition {
public:
    virtual ~IReelPosition() = default;

    // The live list of stop indexes, not a copy: producers write into it in place.
    virtual std::vector<std::int32_t>& pos() = 0;
    virtual const std::vector<std::int32_t>& pos() const = 0;
    virtual const ReelStrip& getReelStrip(std::int32_t reel) const = 0;
};

} // namespace slot::model
