/*
 * Combines two shared mappers into one without storing results, so a change to a public field
 * shows in the next lookup.
 */
#pragma once

#include <memory>

#include "reels/slot/spin/IReelSymbolMapper.h"

namespace slot::spin {

// graphicMapper(reelMapper(deltaFloor + floor)).
class TransformReelSymbolMapper final : public IReelSymbolMapper {
public:
    std::int32_t getSymbol(std::int32_t floor) const override;

    std::shared_ptr<const IReelSymbolMapper> reelMapper;
    std::shared_ptr<const IReelSymbolMapper> graphicMapper;
    // Shifts the floor before the first lookup, so it moves along the reel and is not added to the
    // symbols found there.
    std::int32_t deltaFloor = 0;
};

} // namespace slot::spin
