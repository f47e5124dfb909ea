#pragma once

#include "reels/slot/spin/IReelSymbolMapper.h"

#include <cstdint>

namespace dravosklib::view {

// The picture of a symbol on one reel: the scatter has a picture of its own on each reel (9 on
// the first, 10 on the second, 11 on the third); every other id is its own picture.
class ReelGraphicSymbolMapper : public slot::spin::IReelSymbolMapper {
public:
    explicit ReelGraphicSymbolMapper(std::int32_t reelIndex) : _reelIndex(reelIndex) {}

    std::int32_t getSymbol(std::int32_t value) const override;

private:
    std::int32_t _reelIndex;
};

} // namespace dravosklib::view
