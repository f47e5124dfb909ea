/*
 * Chains two optional lookups, where an unset mapper passes its input through: with neither set,
 * deltaFloor 2 and floor 4 give 6.
 */
#include "reels/slot/spin/TransformReelSymbolMapper.h"

namespace slot::spin {

std::int32_t TransformReelSymbolMapper::getSymbol(std::int32_t floor) const {
    const std::int32_t reelValue =
        reelMapper ? reelMapper->getSymbol(deltaFloor + floor) : deltaFloor + floor;
    return graphicMapper ? graphicMapper->getSymbol(reelValue) : reelValue;
}

} // namespace slot::spin
