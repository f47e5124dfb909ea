#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "reels/slot/model/IReelPosition.h"
#include "reels/slot/spin/StaticReelSymbolMapper.h"

namespace slot::spin {

// The target stop position and strip of every reel.
class ReelController {
public:
    // As many reels as the position has stop indexes.
    explicit ReelController(const model::IReelPosition& reelPosition);

    // Copies each reel's stop index and strip from the position.
    void setReelPosition(const model::IReelPosition& reelPosition);
    std::int32_t numReels() const { return static_cast<std::int32_t>(_mappers.size()); }
    std::shared_ptr<ICloneableReelSymbolMapper> getStopSymbolMapper(std::int32_t reelIdx) const;

private:
    std::vector<std::shared_ptr<StaticReelSymbolMapper>> _mappers;
};

} // namespace slot::spin
