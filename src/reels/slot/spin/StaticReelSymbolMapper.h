#pragma once

#include <cstdint>
#include <vector>

#include "reels/slot/spin/ICloneableReelSymbolMapper.h"

namespace slot::spin {

// One reel at a fixed stop: floor f shows the strip entry pos + f, wrapped round the strip in
// both directions.
class StaticReelSymbolMapper final : public ICloneableReelSymbolMapper {
public:
    // NO_SYMBOL of the reel window for a reel without a strip.
    std::int32_t getSymbol(std::int32_t floor) const override;
    // Copies pos and shares the strip.
    std::shared_ptr<ICloneableReelSymbolMapper>
    clone(std::shared_ptr<ICloneableReelSymbolMapper> expiringObject = nullptr) const override;

    // The strip, owned by the reel model, which outlives the reels that show it.
    const std::vector<std::int32_t>* symbols = nullptr;
    std::int32_t pos = 0;
};

} // namespace slot::spin
